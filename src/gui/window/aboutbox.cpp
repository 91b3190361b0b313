#include "gui/window/aboutbox.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include "core/filenames.h"
#include "gui/common/appicon.h"
#include "version_info.h"

#ifndef QUORLE_ABOUT_VERSION_PREFIX
// The version is appended straight to this prefix, so the space at its end is part of the text.
#define QUORLE_ABOUT_VERSION_PREFIX "Version "
#endif
#ifndef QUORLE_ABOUT_WEB_ADDRESS
#define QUORLE_ABOUT_WEB_ADDRESS "https://pendly.example.org/"
#endif
#ifndef QUORLE_ABOUT_EMAIL_ADDRESS
#define QUORLE_ABOUT_EMAIL_ADDRESS "pendly@example.org"
#endif
#ifndef QUORLE_ABOUT_COPYRIGHT
#define QUORLE_ABOUT_COPYRIGHT "Copyright (C) the Pendly developers"
#endif

namespace {

// The picture's size when it is the application's icon.
constexpr int kIconSize = 32;

// A label that reports a left click (press and release on it) to its owner.
class UrlLabel final : public QLabel {
public:
    UrlLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

    std::function<void()> clicked;

protected:
    // The press is accepted so that it does not travel on to the panel. Qt keeps sending mouse
    // events here until the button is released, even outside the label.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // A release that lands outside the label cancels the click, as it does on a button.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            clicked) {
            clicked();
        }
    }
};

QLabel* plainLine(QLabel* label, const std::string& text) {
    // The format comes before the text: by default a label guesses it, and metadata that looks
    // like markup would be shown as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromStdString(text));
    return label;
}

std::string thisProgram() {
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdString();
}

QPixmap loadPicture(const std::string& fileName) {
    const QString file = QString::fromStdString(fileName);
    const QFileInfo info(file);
    // A missing file, or a folder of that name, is no error: the application's icon is used. A
    // file that exists but does not load throws.
    if (!info.exists() || info.isDir()) {
        return appIcon().pixmap(QSize(kIconSize, kIconSize));
    }
    QPixmap picture;
    if (!picture.load(file, "BMP")) {
        throw std::runtime_error(
            QCoreApplication::translate("AboutBox", "Cannot load the picture \"%1\": not a bitmap")
                .arg(file)
                .toStdString());
    }
    return picture;
}

}  // namespace

AboutBox::AboutBox() : AboutBox(thisProgram(), *readVersionInfo(thisProgram())) {}

AboutBox::AboutBox(const std::string& programPath, const VersionInfo& info)
    : programPath_(programPath) {
    fileName = fileBaseName(programPath);
    appVersion = info.getVersion("FileVersion");
    appName = info.getVersion("ProductName");
    // The fallback needs fileName, so that is set first.
    if (appName.empty()) appName = fileName;
    appCopyright = info.getVersion("LegalCopyRight");
    if (appCopyright.empty()) appCopyright = copyrightString();
    openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
}

std::string AboutBox::versionPrefix() { return QUORLE_ABOUT_VERSION_PREFIX; }
std::string AboutBox::webAddress() { return QUORLE_ABOUT_WEB_ADDRESS; }
std::string AboutBox::emailAddress() { return QUORLE_ABOUT_EMAIL_ADDRESS; }
std::string AboutBox::copyrightString() { return QUORLE_ABOUT_COPYRIGHT; }

std::string AboutBox::pictureFileName() const {
    // No separator is put in here, so the folder part has to end with its own.
    return filePath(programPath_) + fileBaseName(programPath_) + "_icon.bmp";
}

std::unique_ptr<QDialog> AboutBox::buildDialog() const {
    // The widgets below are children of this dialog, so if loadPicture throws, destroying it frees
    // those already made.
    auto dialog = std::make_unique<QDialog>(
        nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                     Qt::MSWindowsFixedSizeDialogHint);
    dialog->setObjectName(QStringLiteral("aboutDialog"));
    dialog->setWindowTitle(QCoreApplication::translate("AboutBox", "About"));

    auto* panel = new QFrame(dialog.get());
    panel->setObjectName(QStringLiteral("panel"));
    // A one-pixel ridge: the outer bevel raised, the inner one lowered.
    panel->setFrameStyle(QFrame::Box | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setMidLineWidth(0);

    auto* picture = new QLabel(panel);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setPixmap(loadPicture(pictureFileName()));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* name = plainLine(new QLabel(panel), appName);
    name->setObjectName(QStringLiteral("nameLabel"));
    name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont nameFont = panel->font();
    nameFont.setBold(true);
    // A font sized in pixels reports a point size of -1, hence the two branches. 10 points become
    // 15; 13 pixels become 19, as the integer division drops the half.
    if (nameFont.pointSizeF() > 0) {
        nameFont.setPointSizeF(nameFont.pointSizeF() * 3 / 2);
    } else {
        nameFont.setPixelSize(nameFont.pixelSize() * 3 / 2);
    }
    name->setFont(nameFont);

    auto* version = plainLine(new QLabel(panel), versionPrefix() + appVersion);
    version->setObjectName(QStringLiteral("versionLabel"));
    version->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    const auto makeLink = [&](const std::string& address, const char* objectName) {
        auto* link = new UrlLabel(QString(), panel);
        // plainLine returns a plain QLabel pointer, so link keeps the UrlLabel type that the
        // clicked member below needs.
        plainLine(link, address);
        link->setObjectName(QString::fromLatin1(objectName));
        QPalette palette = link->palette();
        palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
        link->setPalette(palette);
        QFont font = link->font();
        font.setUnderline(true);
        link->setFont(font);
        link->setCursor(Qt::PointingHandCursor);
        // The function is stored in the label it captures, so link is valid whenever it runs.
        link->clicked = [this, link] { openLink(link); };
        return link;
    };
    auto* copyright = plainLine(new QLabel(panel), appCopyright);
    copyright->setObjectName(QStringLiteral("copyrightLabel"));
    copyright->setWordWrap(true);
    QLabel* web = makeLink(webAddress(), "webLink");
    QLabel* email = makeLink(emailAddress(), "emailLink");

    // The picture beside the name and version; the copyright and the links at the bottom.
    auto* titles = new QVBoxLayout;
    titles->setSpacing(3);
    titles->addWidget(name);
    titles->addWidget(version);
    auto* top = new QHBoxLayout;
    top->addWidget(picture, 0, Qt::AlignTop);
    top->addLayout(titles, 1);
    auto* lines = new QVBoxLayout(panel);
    // 10 pixels from the panel's edge, its one-pixel frame included.
    const int margin = 10 - panel->frameWidth();
    // The frame's own width is added outside these margins. A raised box with line width 1 and no
    // middle line has a frameWidth of 2, so the margin is 8 and the contents start 10 pixels in.
    lines->setContentsMargins(margin, margin, margin, margin);
    lines->setSpacing(3);
    lines->addLayout(top);
    lines->addStretch();
    lines->addWidget(copyright);
    lines->addWidget(web, 0, Qt::AlignLeft);
    lines->addWidget(email, 0, Qt::AlignLeft);

    auto* ok = new QPushButton(dialog.get());
    ok->setObjectName(QStringLiteral("okButton"));
    {
        // The toolkit's own OK caption, as its standard button boxes show it.
        const QDialogButtonBox standard(QDialogButtonBox::Ok);
        // The caption is copied, so the temporary button box may go at the end of this block.
        ok->setText(standard.button(QDialogButtonBox::Ok)->text());
    }
    ok->setIcon(dialog->style()->standardIcon(QStyle::SP_DialogOkButton));
    ok->setDefault(true);
    ok->setMinimumWidth(90);
    QObject::connect(ok, &QPushButton::clicked, dialog.get(), &QDialog::accept);

    auto* layout = new QVBoxLayout(dialog.get());
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);
    layout->addWidget(panel, 1);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // At least the designed 300 x 280; larger where the texts need it, never smaller.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The width is 300 less the two side margins of 10. The height leaves room for the top margin,
    // the gap and the bottom margin, 10 each, and for the button: one 25 pixels high gives the
    // panel 225, and 225 + 25 + 30 = 280.
    panel->setMinimumSize(280, 280 - 3 * 10 - ok->sizeHint().height());

    // Centred on the screen at its final size.
    dialog->adjustSize();
    if (const QScreen* screen = dialog->screen()) {
        const QRect area = screen->geometry();
        // The screen's own origin is added because a second monitor does not start at 0. On a
        // screen 1920 wide, a dialog of 300 goes 810 from its left edge.
        dialog->move(area.x() + (area.width() - dialog->width()) / 2,
                     area.y() + (area.height() - dialog->height()) / 2);
    }
    return dialog;
}

void AboutBox::exec() {
    if (open_) {
        open_->raise();
        open_->activateWindow();
        return;
    }
    useAppIcon();
    const std::unique_ptr<QDialog> dialog = buildDialog();
    if (beforeExec) beforeExec(*dialog);
    // Set only once building and beforeExec have succeeded, so an exception from either leaves
    // open_ null and the next exec starts afresh.
    open_ = dialog.get();
    // Clears open_ however exec is left, by return or exception. It is declared after dialog and
    // so destroyed before it: open_ never points to a deleted dialog.
    struct Closed {
        QDialog*& open;
        ~Closed() { open = nullptr; }
    } closed{open_};
    dialog->exec();
}

void AboutBox::openLink(const QLabel* link) const {
    if (!link || !openUrl) return;
    QString target = link->text();
    // An "@" anywhere marks the line as an e-mail address, so a configured web address must not
    // contain one.
    if (target.contains(QLatin1Char('@'))) target.prepend(QStringLiteral("mailto:"));
    try {
        // fromUserInput also accepts an address typed without a scheme and supplies one.
        openUrl(QUrl::fromUserInput(target));
    } catch (...) {
        // Whether the desktop could open it is not looked at.
    }
}
