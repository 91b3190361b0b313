/*
 * Checks the about box from the values it gathers to the dialog it shows. The tests make an
 * AboutBox, mostly from a program path and a version table, then read its fields, build a dialog
 * to inspect, or run exec with hooks that watch and close it. A global test environment owns the
 * single QApplication, whose font and window icon the dialogs pick up, so a test that changes such
 * shared state has to put it back. Widgets are looked up by object name, which ties these tests to
 * the names the dialog gives them.
 */
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include "gui/window/aboutbox.h"
#include "version_info.h"

namespace {

using Table = std::vector<std::pair<std::string, std::string>>;

// One application for all tests, with a 32 x 32 window icon to stand in for the picture.
class QtEnvironment : public ::testing::Environment {
public:
    // The arguments are static because QApplication keeps referring to them. The icon is made
    // after the application, since a QPixmap needs one to exist. Its 32 x 32 size is what the
    // tests expect where no picture file is found.
    void SetUp() override {
        static int argc = 1;
        static char name[] = "test_aboutbox";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        QPixmap icon(32, 32);
        icon.fill(Qt::blue);
        QApplication::setWindowIcon(QIcon(icon));
    }
    void TearDown() override { delete app_; }

private:
    QApplication* app_ = nullptr;
};
// The initializer registers the environment before main runs, and GoogleTest owns and deletes it.
// The variable is there to make that call possible at namespace scope.
[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// The blank at the end of the version is part of the value and is not to be trimmed; tests with
// the same text expect it in the field and on the label.
const VersionTable kPendly({{"ProductName", "Pendly"},
                            {"FileVersion", "1.0 "},
                            {"LegalCopyright", "Copyright (C) 2026 example"}});

// Finds a widget by object name and type. A miss throws, which GoogleTest reports as a failure of
// that test with the name in the message, where a null pointer would crash at its first use.
template <typename W>
W* Child(QDialog& dialog, const char* name) {
    W* widget = dialog.findChild<W*>(QString::fromLatin1(name));
    if (!widget) throw std::runtime_error(std::string("no widget ") + name);
    return widget;
}

// -- the three values and their fallbacks ----------------------------------------------

struct MetadataCase {
    const char* label;
    std::string exePath;
    std::vector<std::pair<std::string, std::string>> table;
    std::string fileName, appName, appVersion, appCopyright;  // "*" = built-in copyright
};

// Found by GoogleTest through the argument's namespace, so failures show the label in place of the
// struct's raw bytes.
void PrintTo(const MetadataCase& c, std::ostream* os) { *os << c.label; }

class AboutMetadata : public ::testing::TestWithParam<MetadataCase> {};

TEST_P(AboutMetadata, FillsTheFourFields) {
    const MetadataCase& c = GetParam();
    const AboutBox about(c.exePath, VersionTable(c.table));
    EXPECT_EQ(about.fileName, c.fileName);
    EXPECT_EQ(about.appName, c.appName);
    EXPECT_EQ(about.appVersion, c.appVersion);
    EXPECT_EQ(about.appCopyright,
              c.appCopyright == "*" ? AboutBox::copyrightString() : c.appCopyright);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AboutMetadata,
    ::testing::Values(
        MetadataCase{"Full",
                     "/x/bin/quorle",
                     {{"ProductName", "Pendly"},
                      {"FileVersion", "1.0 "},
                      {"LegalCopyright", "Copyright (C) 2026 example"}},
                     "quorle",
                     "Pendly",
                     "1.0 ",
                     "Copyright (C) 2026 example"},
        MetadataCase{"NoMetadata", "/x/bin/quorle", {}, "quorle", "quorle", "", "*"},
        MetadataCase{"EmptyNameAndCopyright",
                     "C:\\tools\\quorle.exe",
                     {{"ProductName", ""}, {"FileVersion", "2.5"}, {"LegalCopyright", ""}},
                     "quorle",
                     "quorle",
                     "2.5",
                     "*"},
        MetadataCase{"KeysInOtherCase",
                     "/opt/timer.old.bin",
                     {{"PRODUCTNAME", "Pendly"}, {"fileversion", "1.0 "}, {"legalcopyright", "c"}},
                     "timer.old",
                     "Pendly",
                     "1.0 ",
                     "c"}),
    [](const auto& info) { return std::string(info.param.label); });

#ifndef _WIN32
// This program has no version resource: it gets the configured values, and a build
// configured without them falls back to the file's name and the built-in copyright line.
TEST(AboutMetadata, DefaultConstructorReadsThisProgram) {
    // Both values come from the build's configuration and may be empty, hence the fallbacks worked
    // out again below. The version has no fallback and is compared as it is.
    const std::string name = EXPECTED_PRODUCT_NAME, copyright = EXPECTED_COPYRIGHT;
    const AboutBox about;
    EXPECT_EQ(about.fileName, "test_aboutbox");
    EXPECT_EQ(about.appName, name.empty() ? "test_aboutbox" : name);
    EXPECT_EQ(about.appVersion, EXPECTED_FILE_VERSION);
    EXPECT_EQ(about.appCopyright, copyright.empty() ? AboutBox::copyrightString() : copyright);
}
#endif

TEST(AboutTexts, FixedTextsAreSet) {
    EXPECT_FALSE(AboutBox::versionPrefix().empty());
    EXPECT_NE(AboutBox::webAddress().find("://"), std::string::npos);
    EXPECT_NE(AboutBox::emailAddress().find('@'), std::string::npos);
    EXPECT_FALSE(AboutBox::copyrightString().empty());
}

// -- geometry -------------------------------------------------------------------------

struct GeometryCase {
    const char* label;
    std::string name;
};

void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.label; }

class AboutGeometry : public ::testing::TestWithParam<GeometryCase> {};

// Whether a label shows all of its text in the room the layout gave it.
bool ShowsAllOf(const QLabel* label) {
    // A wrapping label may be narrower than its hint, so what counts there is the height its text
    // needs at the actual width. A label on one line must have room for the whole hint.
    const QSize hint = label->sizeHint();
    if (label->wordWrap()) return label->height() >= label->heightForWidth(label->width());
    return label->width() >= hint.width() && label->height() >= hint.height();
}

TEST_P(AboutGeometry, LaysOutTheDialog) {
    const std::string& name = GetParam().name;
    const AboutBox about("/nonexistent/bin/quorle",
                         VersionTable({{"ProductName", name},
                                       {"FileVersion", "1.0 "},
                                       {"LegalCopyright", "Copyright (C) 2026 example"}}));
    // At the default font and one and a half times as large, as a desktop set to 144 dpi
    // would have it: the dialog grows, nothing is cut off.
    const QFont defaultFont = QApplication::font();
    for (const double scale : {1.0, 1.5}) {
        SCOPED_TRACE(scale);
        QFont font = defaultFont;
        font.setPointSizeF(defaultFont.pointSizeF() * scale);
        // Set before the dialog is built, so that its layout is measured with the larger letters.
        // The font belongs to the whole application and is put back after the loop.
        QApplication::setFont(font);
        const std::unique_ptr<QDialog> dialog = about.buildDialog();
        // Showing the dialog makes the layout settle, and the positions compared below depend on
        // that.
        dialog->show();

        EXPECT_EQ(dialog->windowTitle(), "About");
        EXPECT_EQ(dialog->parent(), nullptr);
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "fixed size";
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint);
        EXPECT_GE(dialog->width(), 300);
        EXPECT_GE(dialog->height(), 280);

        auto* ok = Child<QPushButton>(*dialog, "okButton");
        EXPECT_TRUE(ok->isDefault());
        EXPECT_FALSE(ok->icon().isNull());
        // The expected caption is read from a standard button box, as it depends on the platform
        // and the translation.
        EXPECT_EQ(ok->text(),
                  QDialogButtonBox(QDialogButtonBox::Ok).button(QDialogButtonBox::Ok)->text());
        // Halving whole pixels can round either way, hence the tolerance of one.
        EXPECT_NEAR(ok->geometry().center().x(), dialog->width() / 2, 1) << "centred";

        auto* panel = Child<QFrame>(*dialog, "panel");
        EXPECT_EQ(panel->frameShape(), QFrame::Box);
        EXPECT_EQ(panel->frameShadow(), QFrame::Raised);
        EXPECT_LT(panel->geometry().bottom(), ok->y());

        auto* image = Child<QLabel>(*dialog, "picture");
        EXPECT_EQ(image->pixmap().deviceIndependentSize().toSize(), QSize(32, 32))
            << "the application's icon";

        auto* nameLine = Child<QLabel>(*dialog, "nameLabel");
        EXPECT_EQ(nameLine->text().toStdString(), name);
        EXPECT_TRUE(nameLine->font().bold());
        // With a 10 point panel font this is 15. Being measured against the panel, it holds at
        // both scales.
        EXPECT_EQ(nameLine->font().pointSizeF(), panel->font().pointSizeF() * 3 / 2);
        EXPECT_EQ(nameLine->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        EXPECT_GT(nameLine->x(), image->geometry().right()) << "beside the picture";

        auto* version = Child<QLabel>(*dialog, "versionLabel");
        EXPECT_EQ(version->text().toStdString(), AboutBox::versionPrefix() + "1.0 ");
        EXPECT_GT(version->y(), nameLine->geometry().bottom());
        EXPECT_EQ(version->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

        auto* email = Child<QLabel>(*dialog, "emailLink");
        auto* web = Child<QLabel>(*dialog, "webLink");
        auto* copyright = Child<QLabel>(*dialog, "copyrightLabel");
        EXPECT_EQ(email->text().toStdString(), AboutBox::emailAddress());
        EXPECT_EQ(web->text().toStdString(), AboutBox::webAddress());
        EXPECT_EQ(copyright->text(), "Copyright (C) 2026 example");
        // Top to bottom: name, version, copyright, web address, e-mail address.
        EXPECT_GT(copyright->y(), version->geometry().bottom()) << "lines overlap";
        EXPECT_GT(web->y(), copyright->geometry().bottom());
        EXPECT_GT(email->y(), web->geometry().bottom());
        for (QLabel* line : {nameLine, version, copyright, web, email}) {
            EXPECT_TRUE(ShowsAllOf(line)) << line->objectName().toStdString();
            EXPECT_TRUE(panel->contentsRect().contains(line->geometry()))
                << line->objectName().toStdString();
        }
        for (QLabel* link : {email, web}) {
            EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(255, 0, 0));
            EXPECT_TRUE(link->font().underline());
            EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
        }
        EXPECT_FALSE(copyright->font().underline());
        EXPECT_EQ(copyright->font(), dialog->font());

        // Centred on the full screen area, not the part left free by desktop bars: on a screen
        // 1920 wide, a dialog of 300 stands at (1920 - 300) / 2 = 810.
        const QRect screen = dialog->screen()->geometry();
        EXPECT_EQ(dialog->x(), (screen.width() - dialog->width()) / 2);
        EXPECT_EQ(dialog->y(), (screen.height() - dialog->height()) / 2);
    }
    QApplication::setFont(defaultFont);
}

// The two long names have the same number of letters but very different widths, and no space at
// which a line could break.
INSTANTIATE_TEST_SUITE_P(Names, AboutGeometry,
                         ::testing::Values(GeometryCase{"Normal", "Pendly"},
                                           GeometryCase{"Long", std::string(40, 'W')},
                                           GeometryCase{"LongNarrow", std::string(40, 'i')}),
                         [](const auto& info) { return std::string(info.param.label); });

// Text that is not plain is shown as it stands.
TEST(AboutGeometry, ShowsMarkupAsText) {
    const AboutBox about("/x/quorle", VersionTable(Table{{"ProductName", "<b>x</b> & y"}}));
    const auto dialog = about.buildDialog();
    auto* nameLine = Child<QLabel>(*dialog, "nameLabel");
    // With its automatic format a QLabel would take the tags as rich text and show a bold x.
    EXPECT_EQ(nameLine->textFormat(), Qt::PlainText);
    EXPECT_EQ(nameLine->text(), "<b>x</b> & y");
}

// -- the picture ----------------------------------------------------------------------

enum class Picture { None, Bitmap, Garbage, Directory };

struct PictureCase {
    const char* label;
    const char* exeName;
    Picture picture;
    QSize expectedSize;  // empty: building fails
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.label; }

class AboutPicture : public ::testing::TestWithParam<PictureCase> {};

// Puts something, or nothing, where the picture is looked for and then makes the box. The program
// file itself is not created: its path alone gives the folder and the name, with quorle and
// quorle.exe both leading to quorle_icon.bmp.
TEST_P(AboutPicture, ReplacesTheIconOrFails) {
    const PictureCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString picturePath = dir.filePath("quorle_icon.bmp");
    switch (c.picture) {
        case Picture::None:
            break;
        case Picture::Bitmap: {
            // Unlike the 32 x 32 icon in size, and not square, so neither the icon nor swapped
            // sides could pass for it.
            QImage image(48, 40, QImage::Format_RGB32);
            image.fill(Qt::green);
            ASSERT_TRUE(image.save(picturePath, "BMP"));
            break;
        }
        case Picture::Garbage: {
            QFile file(picturePath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // Begins with the BM of a bitmap file but has no usable header after it, so the file
            // is found and then fails to load.
            file.write("BM this is no bitmap");
            break;
        }
        case Picture::Directory:
            ASSERT_TRUE(QDir(dir.path()).mkdir("quorle_icon.bmp"));
            break;
    }
    AboutBox about(dir.filePath(c.exeName).toStdString(), kPendly);
    EXPECT_EQ(about.pictureFileName(), picturePath.toStdString());

    // A default QSize has sides of -1 and counts as empty, which marks the failing case.
    if (c.expectedSize.isEmpty()) {
        int shown = 0;
        // exec calls this hook with the finished dialog before running it, so a count of zero
        // means that it failed earlier.
        about.beforeExec = [&](QDialog&) { ++shown; };
        try {
            about.exec();
            FAIL() << "no error";
        } catch (const std::runtime_error& e) {
            // The message has to name the picture file, so that the user can tell which one could
            // not be loaded.
            EXPECT_NE(std::string(e.what()).find(picturePath.toStdString()), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(shown, 0) << "the dialog must not be shown";
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "nothing left behind";
        return;
    }
    const auto dialog = about.buildDialog();
    auto* image = Child<QLabel>(*dialog, "picture");
    EXPECT_EQ(image->pixmap().deviceIndependentSize().toSize(), c.expectedSize);
    dialog->show();
    EXPECT_GT(Child<QLabel>(*dialog, "nameLabel")->x(), image->geometry().right());
    if (c.picture == Picture::Bitmap) {
        EXPECT_EQ(image->pixmap().toImage().pixelColor(5, 5), QColor(Qt::green));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AboutPicture,
    ::testing::Values(PictureCase{"Bitmap", "quorle", Picture::Bitmap, QSize(48, 40)},
                      PictureCase{"BitmapForExe", "quorle.exe", Picture::Bitmap, QSize(48, 40)},
                      PictureCase{"Absent", "quorle", Picture::None, QSize(32, 32)},
                      PictureCase{"DirectoryIsNoFile", "quorle", Picture::Directory, QSize(32, 32)},
                      PictureCase{"Unreadable", "quorle", Picture::Garbage, QSize()}),
    [](const auto& info) { return std::string(info.param.label); });

// -- links ----------------------------------------------------------------------------

TEST(AboutLinks, ClickHandsTheAddressToTheOpener) {
    AboutBox about("/x/quorle", kPendly);
    std::vector<QUrl> opened;
    // Takes the place of the real opener, so a click starts no browser or mail program and the
    // addresses can be compared.
    about.openUrl = [&](const QUrl& url) { opened.push_back(url); };
    const auto dialog = about.buildDialog();
    dialog->show();

    QTest::mouseClick(Child<QLabel>(*dialog, "webLink"), Qt::LeftButton);
    QTest::mouseClick(Child<QLabel>(*dialog, "emailLink"), Qt::LeftButton);
    // The right button, and a label that is no link, must open nothing: four clicks, two
    // addresses.
    QTest::mouseClick(Child<QLabel>(*dialog, "emailLink"), Qt::RightButton);
    QTest::mouseClick(Child<QLabel>(*dialog, "copyrightLabel"), Qt::LeftButton);

    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], QUrl(QString::fromStdString(AboutBox::webAddress())));
    EXPECT_EQ(opened[1].toString().toStdString(), "mailto:" + AboutBox::emailAddress());
    EXPECT_EQ(opened[1].scheme(), "mailto");
}

TEST(AboutLinks, TargetsAreTheShownTexts) {
    AboutBox about("/x/quorle", kPendly);
    std::vector<QString> opened;
    about.openUrl = [&](const QUrl& url) { opened.push_back(url.toString()); };
    QLabel web("https://a.example.org/x"), mail("someone@example.org"), plain("example.org");
    about.openLink(&web);
    about.openLink(&mail);
    about.openLink(&plain);
    // A null label is ignored, which is why three addresses and not four are expected.
    about.openLink(nullptr);
    EXPECT_EQ(opened, (std::vector<QString>{"https://a.example.org/x", "mailto:someone@example.org",
                                            "http://example.org"}));
}

TEST(AboutLinks, AFailingOpenerIsSilent) {
    AboutBox about("/x/quorle", kPendly);
    // The click is handled inside Qt's event delivery, which exceptions must not pass through, so
    // the box has to swallow this one.
    about.openUrl = [](const QUrl&) { throw std::runtime_error("no browser"); };
    const auto dialog = about.buildDialog();
    dialog->show();
    EXPECT_NO_THROW(QTest::mouseClick(Child<QLabel>(*dialog, "webLink"), Qt::LeftButton));
}

// -- showing --------------------------------------------------------------------------

TEST(AboutShow, EachCallBuildsAFreshModalDialogAndDestroysIt) {
    AboutBox about("/x/quorle", kPendly);
    // A QPointer turns null when its object is destroyed, so it can still be asked about a dialog
    // that is gone.
    std::vector<QPointer<QDialog>> shown;
    std::vector<int> results;
    int call = 0;
    // Runs before the modal loop. How the dialog will be closed has to be arranged here, since
    // exec does not return until it is.
    about.beforeExec = [&](QDialog& dialog) {
        shown.emplace_back(&dialog);
        QObject::connect(&dialog, &QDialog::finished, [&](int r) { results.push_back(r); });
        // Once it runs modally: the first is closed with Enter, the second by its close box.
        const bool byEnter = call++ == 0;
        // Fires once the event loop runs. byEnter is copied because the hook has returned by then.
        // The dialog is the timer's context, so the call is dropped if the dialog dies first.
        QTimer::singleShot(0, &dialog, [&dialog, byEnter] {
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_TRUE(dialog.isModal());
            if (byEnter) {
                // Enter presses the default button, which is Ok, so this run ends as Accepted;
                // closing the window below counts as Rejected.
                QTest::keyClick(&dialog, Qt::Key_Return);
            } else {
                dialog.close();
            }
        });
    };
    about.exec();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].isNull()) << "destroyed when closed";
    about.exec();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[1].isNull());
    EXPECT_EQ(results, (std::vector<int>{QDialog::Accepted, QDialog::Rejected}));
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

}  // namespace
