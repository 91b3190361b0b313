#include "u_aboutKestum.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QUrl>

#include "u_utils.h"
#include "version_info.h"

#ifndef QUORLE_ABOUT_VERSION_PREFIX
// The trailing space matters: the version number is appended directly to this prefix. A build that
// defines its own prefix has to bring its own separator.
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

constexpr int kDialogWidth = 300;
constexpr int kDialogHeight = 280;
constexpr int kButtonWidth = 90;
constexpr int kButtonHeight = 25;
constexpr int kMargin = 10;
constexpr int kLineGap = 3;
// A lower bound for the width reserved per character of the name, used beside the measured width.
constexpr int kPixelsPerNameChar = 8;
constexpr int kIconSize = 32;

// A label that reports a left click (press and release on it) to its owner.
class UrlLabel final : public QLabel {
public:
    UrlLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

    std::function<void()> Clicked;

protected:
    // The press is accepted here without calling QLabel's handler, which would let a plain-text
    // label pass it on to the parent; the matching release would then not arrive here.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Qt delivers the release to the label that took the press, even when the pointer has
        // since moved off it. The rectangle test lets the user cancel a click by dragging away,
        // and the test of Clicked avoids calling an empty function, which would throw.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            Clicked) {
            Clicked();
        }
    }
};

// Plain text keeps metadata that happens to contain markup from being rendered as rich text. The
// label is returned so that creation and set-up fit in one expression.
QLabel* MakeLine(QLabel* label, const std::string& text) {
    label->setTextFormat(Qt::PlainText);
    label->setText(QString::fromStdString(text));
    return label;
}

// Needs the application object to exist already, as Qt derives the path from it.
std::string ThisExecutable() {
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdString();
}

// A missing file, or a folder of that name, falls back to the application's window icon. A file
// that exists but cannot be loaded throws instead, so a broken picture is noticed.
QPixmap LoadPicture(const std::string& fileName) {
    const QString file = QString::fromStdString(fileName);
    const QFileInfo info(file);
    if (!info.exists() || info.isDir()) {
        return QApplication::windowIcon().pixmap(QSize(kIconSize, kIconSize));
    }
    QPixmap picture;
    if (!picture.load(file, "BMP")) {
        throw std::runtime_error("Cannot load the picture \"" + fileName + "\": not a bitmap");
    }
    return picture;
}

}  // namespace

TAboutKestum::TAboutKestum() : TAboutKestum(ThisExecutable(), *ReadVersionInfo(ThisExecutable())) {}

// The strings are copied out of info, which is not kept and may be a temporary.
TAboutKestum::TAboutKestum(const std::string& exePath, const VersionInfo& info)
    : exePath_(exePath) {
    FileName = ExtractFileBareName(exePath);
    AppVersion = info.GetVersion("FileVersion");
    AppName = info.GetVersion("ProductName");
    // FileName has to be set before this line, since it stands in for an empty product name.
    if (AppName.empty()) AppName = FileName;
    AppCopyright = info.GetVersion("LegalCopyRight");
    if (AppCopyright.empty()) AppCopyright = CopyrightString();
    OpenUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
}

std::string TAboutKestum::VersionPrefix() { return QUORLE_ABOUT_VERSION_PREFIX; }
std::string TAboutKestum::WebAddress() { return QUORLE_ABOUT_WEB_ADDRESS; }
std::string TAboutKestum::EmailAddress() { return QUORLE_ABOUT_EMAIL_ADDRESS; }
std::string TAboutKestum::CopyrightString() { return QUORLE_ABOUT_COPYRIGHT; }

// For "/opt/x/prog.bin" this gives "/opt/x/prog_icon.bmp": the folder keeps its separator and the
// extension is cut.
std::string TAboutKestum::PictureFileName() const {
    return ExtractFilePath(exePath_) + ExtractFileBareName(exePath_) + "_icon.bmp";
}

// The layout depends on its order: the picture fixes where the name starts, the name may widen
// panel and dialog, the version line copies the name's position, and the bottom lines stack
// upwards. Child widgets belong to their Qt parents, so destroying the returned dialog frees them
// all, also when loading the picture throws halfway.
std::unique_ptr<QDialog> TAboutKestum::BuildDialog() const {
    auto dialog = std::make_unique<QDialog>(
        nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                     Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                     Qt::MSWindowsFixedSizeDialogHint);
    dialog->setWindowTitle(QStringLiteral("About"));
    dialog->setFixedSize(kDialogWidth, kDialogHeight);

    auto* Button_OK = new QPushButton(dialog.get());
    Button_OK->setObjectName(QStringLiteral("Button_OK"));
    {
        // The toolkit's own OK caption, as its standard button boxes show it.
        const QDialogButtonBox standard(QDialogButtonBox::Ok);
        // The caption is copied because the standard box and its button are gone at the end of
        // this block.
        Button_OK->setText(standard.button(QDialogButtonBox::Ok)->text());
    }
    Button_OK->setIcon(dialog->style()->standardIcon(QStyle::SP_DialogOkButton));
    Button_OK->setDefault(true);
    Button_OK->setGeometry((dialog->width() - kButtonWidth) / 2,
                           dialog->height() - kButtonHeight - kMargin, kButtonWidth, kButtonHeight);
    QObject::connect(Button_OK, &QPushButton::clicked, dialog.get(), &QDialog::accept);

    auto* Panel_main = new QFrame(dialog.get());
    Panel_main->setObjectName(QStringLiteral("Panel_main"));
    // A one-pixel ridge: the outer bevel raised, the inner one lowered.
    Panel_main->setFrameStyle(QFrame::Box | QFrame::Raised);
    Panel_main->setLineWidth(1);
    Panel_main->setMidLineWidth(0);
    // With a 300 x 280 dialog the panel is 280 x 225 and ends at y = 235, one margin above the OK
    // button at 245.
    Panel_main->setGeometry(kMargin, kMargin, dialog->width() - 2 * kMargin,
                            dialog->height() - kButtonHeight - 3 * kMargin);

    auto* Image_main = new QLabel(Panel_main);
    Image_main->setObjectName(QStringLiteral("Image_main"));
    const QPixmap picture = LoadPicture(PictureFileName());
    Image_main->setPixmap(picture);
    // The size is taken in logical pixels, because on a scaled display the pixmap can hold more
    // device pixels than it covers on screen.
    Image_main->setGeometry(
        QRect(QPoint(kMargin, kMargin), picture.deviceIndependentSize().toSize()));

    auto* Label_name = MakeLine(new QLabel(Panel_main), AppName);
    Label_name->setObjectName(QStringLiteral("Label_name"));
    Label_name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont nameFont = Panel_main->font();
    nameFont.setBold(true);
    // Qt reports a point size of -1 for a font specified in pixels, so whichever unit is in use
    // gets scaled. Integer division rounds down: 9 points become 13.
    if (nameFont.pointSize() > 0) {
        nameFont.setPointSize(nameFont.pointSize() * 3 / 2);
    } else {
        nameFont.setPixelSize(nameFont.pixelSize() * 3 / 2);
    }
    Label_name->setFont(nameFont);
    const QFontMetrics nameMetrics(nameFont);
    const int nameLeft = Image_main->width() + Image_main->x() + 5;
    Label_name->setGeometry(nameLeft, kMargin, Panel_main->width() - nameLeft,
                            nameMetrics.height());
    // A long name widens the panel and the dialog; the name line and OK stay as they are.
    const int nameWidth =
        std::max(nameMetrics.horizontalAdvance(Label_name->text()),
                 kPixelsPerNameChar * static_cast<int>(Label_name->text().toUcs4().size()));
    // With a 32-pixel picture the name starts at 47. Thirty characters that measure no more than 8
    // pixels each need 47 + 240 + 10 = 297, more than 280, so the panel grows to 297 and the
    // dialog to 317.
    if (nameLeft + nameWidth + kMargin > Panel_main->width()) {
        Panel_main->resize(nameLeft + nameWidth + kMargin, Panel_main->height());
        dialog->setFixedSize(Panel_main->x() + Panel_main->width() + kMargin, dialog->height());
    }

    auto* Label_version = MakeLine(new QLabel(Panel_main), VersionPrefix() + AppVersion);
    Label_version->setObjectName(QStringLiteral("Label_version"));
    Label_version->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label_version->setGeometry(Label_name->x(), Label_name->y() + Label_name->height() + kLineGap,
                               Label_name->width(), QFontMetrics(Label_version->font()).height());

    const auto makeLink = [&](const std::string& address, const char* name) {
        auto* link = new UrlLabel(QString(), Panel_main);
        MakeLine(link, address);
        link->setObjectName(QString::fromLatin1(name));
        QPalette palette = link->palette();
        palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
        link->setPalette(palette);
        QFont font = link->font();
        font.setUnderline(true);
        link->setFont(font);
        link->setCursor(Qt::PointingHandCursor);
        // The link pointer is captured by value because the callback runs long after this lambda
        // has returned.
        link->Clicked = [this, link] { On_Click_URL(link); };
        // Sizes the label once its font is final; the stacking below relies on the resulting
        // height.
        link->adjustSize();
        return link;
    };

    QLabel* Label_email = makeLink(EmailAddress(), "Label_email");
    Label_email->move(kMargin, Panel_main->height() - kMargin - Label_name->height());

    QLabel* Label_web = makeLink(WebAddress(), "Label_web");
    Label_web->move(kMargin, Label_email->y() - kLineGap - Label_web->height());

    auto* Label_copyright = MakeLine(new QLabel(Panel_main), AppCopyright);
    Label_copyright->setObjectName(QStringLiteral("Label_copyright"));
    Label_copyright->adjustSize();
    Label_copyright->move(kMargin, Label_web->y() - kLineGap - Label_copyright->height());

    // Centred on the screen at its final size.
    if (const QScreen* screen = dialog->screen()) {
        const QRect area = screen->geometry();
        // The screen's own origin is added so that a second monitor works: for one starting at x =
        // 1920 and 1920 wide, a 300-pixel dialog lands at 2730.
        dialog->move(area.x() + (area.width() - dialog->width()) / 2,
                     area.y() + (area.height() - dialog->height()) / 2);
    }
    return dialog;
}

void TAboutKestum::Show_About() {
    const std::unique_ptr<QDialog> dialog = BuildDialog();
    // Last chance to reach the dialog from outside, as exec blocks until it is closed.
    if (BeforeExec) BeforeExec(*dialog);
    dialog->exec();
}

// The visible text of the label doubles as the address, so changing what a link shows also changes
// where it leads. An "@" anywhere in it marks it as e-mail.
void TAboutKestum::On_Click_URL(const QLabel* Sender) const {
    if (!Sender || !OpenUrl) return;
    QString target = Sender->text();
    if (target.contains(QLatin1Char('@'))) target.prepend(QStringLiteral("mailto:"));
    // This runs inside a Qt mouse handler, and exceptions must not travel through Qt's event loop.
    try {
        OpenUrl(QUrl::fromUserInput(target));
    } catch (...) {
        // Whether the desktop could open it is not looked at.
    }
}
