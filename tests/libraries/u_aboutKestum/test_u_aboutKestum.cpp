/*
 * Checks the About dialog from its input data to its behaviour on screen. Most tests build a
 * TAboutKestum from a program path and a VersionTable, so no real program file is needed, then
 * examine its fields or the dialog from BuildDialog(), whose widgets are found by object name. The
 * link tests replace OpenUrl to record addresses instead of starting a browser, and the modal
 * tests use BeforeExec to act on the dialog that Show_About() runs. All share one QApplication,
 * set up before the first test, whose window icon is the picture shown when the program's folder
 * holds none.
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

#include "u_aboutKestum.h"
#include "version_info.h"

namespace {

using Table = std::vector<std::pair<std::string, std::string>>;

// One application for all tests, with a 32 x 32 window icon to stand in for the picture.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // QApplication keeps references to argc and argv for its whole life, so they must outlive
        // this function.
        static int argc = 1;
        static char name[] = "test_u_aboutKestum";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        // The size enters the expected layout: with a 32 wide picture the name label starts at 10
        // + 32 + 5 = 47.
        QPixmap icon(32, 32);
        icon.fill(Qt::blue);
        QApplication::setWindowIcon(QIcon(icon));
    }
    // Deleted here, while main() is still running, rather than during static destruction, when
    // Qt's own statics may be gone.
    void TearDown() override { delete app_; }

private:
    QApplication* app_ = nullptr;
};
// The variable exists only to make the registration run during static initialisation, before any
// test. GoogleTest takes ownership of the environment and deletes it.
[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// The metadata for tests that are about something else. The space after the version number belongs
// to the value and is expected to survive unchanged.
const VersionTable kPendly({{"ProductName", "Pendly"},
                            {"FileVersion", "1.0 "},
                            {"LegalCopyright", "Copyright (C) 2026 example"}});

template <typename W>
W* Child(QDialog& dialog, const char* name) {
    // findChild searches the whole tree, so widgets inside the panel are found too. A missing name
    // throws, which fails the test with that name instead of crashing on a null pointer.
    W* widget = dialog.findChild<W*>(QString::fromLatin1(name));
    if (!widget) throw std::runtime_error(std::string("no widget ") + name);
    return widget;
}

// -- the three values and their fallbacks ----------------------------------------------

struct MetadataCase {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique within its list.
    const char* label;
    std::string exePath;
    std::vector<std::pair<std::string, std::string>> table;
    std::string fileName, appName, appVersion, appCopyright;  // "*" = built-in copyright
};

// GoogleTest finds this by argument lookup; without it, a failing case would be printed as raw
// bytes.
void PrintTo(const MetadataCase& c, std::ostream* os) { *os << c.label; }

class AboutMetadata : public ::testing::TestWithParam<MetadataCase> {};

TEST_P(AboutMetadata, FillsTheFourFields) {
    const MetadataCase& c = GetParam();
    const TAboutKestum about(c.exePath, VersionTable(c.table));
    EXPECT_EQ(about.FileName, c.fileName);
    EXPECT_EQ(about.AppName, c.appName);
    EXPECT_EQ(about.AppVersion, c.appVersion);
    EXPECT_EQ(about.AppCopyright,
              c.appCopyright == "*" ? TAboutKestum::CopyrightString() : c.appCopyright);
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
    const std::string name = EXPECTED_PRODUCT_NAME, copyright = EXPECTED_COPYRIGHT;
    const TAboutKestum about;
    EXPECT_EQ(about.FileName, "test_u_aboutKestum");
    EXPECT_EQ(about.AppName, name.empty() ? "test_u_aboutKestum" : name);
    // Compared directly, unlike the other two: the version has no fallback.
    EXPECT_EQ(about.AppVersion, EXPECTED_FILE_VERSION);
    EXPECT_EQ(about.AppCopyright, copyright.empty() ? TAboutKestum::CopyrightString() : copyright);
}
#endif

TEST(AboutTexts, FixedTextsAreSet) {
    EXPECT_FALSE(TAboutKestum::VersionPrefix().empty());
    // The scheme and the "@" matter beyond looks, because the link tests expect text with a scheme
    // to open unchanged and text with "@" to get "mailto:" in front.
    EXPECT_NE(TAboutKestum::WebAddress().find("://"), std::string::npos);
    EXPECT_NE(TAboutKestum::EmailAddress().find('@'), std::string::npos);
    EXPECT_FALSE(TAboutKestum::CopyrightString().empty());
}

// -- geometry -------------------------------------------------------------------------

struct GeometryCase {
    // Used as the test's name and in failure output, since the long names would be unreadable
    // there.
    const char* label;
    std::string name;
};

void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.label; }

class AboutGeometry : public ::testing::TestWithParam<GeometryCase> {};

TEST_P(AboutGeometry, LaysOutTheDialog) {
    const std::string& name = GetParam().name;
    // The folder does not exist, so no picture file can be found in it and the application's 32 x
    // 32 icon is used. The fixed positions below depend on that.
    const TAboutKestum about("/nonexistent/bin/quorle",
                             VersionTable({{"ProductName", name},
                                           {"FileVersion", "1.0 "},
                                           {"LegalCopyright", "Copyright (C) 2026 example"}}));
    const std::unique_ptr<QDialog> dialog = about.BuildDialog();

    EXPECT_EQ(dialog->windowTitle(), "About");
    EXPECT_EQ(dialog->parent(), nullptr);
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize()) << "fixed size";
    EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(dialog->height(), 280);

    auto* ok = Child<QPushButton>(*dialog, "Button_OK");
    // In the normal 300 wide dialog this is centred, (300 - 90) / 2 = 105, and lies 10 below the
    // panel, which ends at 10 + 225 = 235. A long name widens the dialog but does not move the
    // button.
    EXPECT_EQ(ok->geometry(), QRect(105, 245, 90, 25)) << "stays where first placed";
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(ok->icon().isNull());
    // The expected text comes from a fresh standard button, so the check holds under any
    // translation or platform style.
    EXPECT_EQ(ok->text(),
              QDialogButtonBox(QDialogButtonBox::Ok).button(QDialogButtonBox::Ok)->text());

    auto* panel = Child<QFrame>(*dialog, "Panel_main");
    EXPECT_EQ(panel->frameShape(), QFrame::Box);
    EXPECT_EQ(panel->frameShadow(), QFrame::Raised);
    EXPECT_EQ(panel->pos(), QPoint(10, 10));
    EXPECT_EQ(panel->height(), 225);
    EXPECT_EQ(dialog->width(), panel->x() + panel->width() + 10);

    auto* image = Child<QLabel>(*dialog, "Image_main");
    EXPECT_EQ(image->geometry(), QRect(10, 10, 32, 32)) << "the application's icon";

    auto* nameLine = Child<QLabel>(*dialog, "Label_name");
    EXPECT_EQ(nameLine->text().toStdString(), name);
    EXPECT_EQ(nameLine->pos(), QPoint(47, 10));
    // The first width reaches from the label's left edge to the right edge of a 280 wide panel,
    // 233 in all. It stays so even when the panel grows for a long name.
    EXPECT_EQ(nameLine->width(), 280 - 47) << "keeps its first width";
    EXPECT_TRUE(nameLine->font().bold());
    // Integer arithmetic: a 9 point panel font gives 13, not 13.5.
    EXPECT_EQ(nameLine->font().pointSize(), panel->font().pointSize() * 3 / 2);
    EXPECT_EQ(nameLine->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_GE(nameLine->height(), QFontMetrics(nameLine->font()).height());

    // The room a name needs is its measured width, but at least 8 pixels for each character. For
    // 40 narrow letters measuring less than 320, the floor of 320 counts, giving a panel of 47 +
    // 320 + 10 = 377 and a dialog of 397. "Pendly" has a floor of 48, so the panel keeps its 280
    // unless the text measures more than 223.
    const int needed = std::max(QFontMetrics(nameLine->font()).horizontalAdvance(nameLine->text()),
                                8 * static_cast<int>(name.size()));
    if (47 + needed + 10 > 280) {
        EXPECT_EQ(panel->width(), 47 + needed + 10);
        EXPECT_GT(dialog->width(), 300);
    } else {
        EXPECT_EQ(panel->width(), 280);
        EXPECT_EQ(dialog->width(), 300);
    }

    auto* version = Child<QLabel>(*dialog, "Label_version");
    EXPECT_EQ(version->text().toStdString(), TAboutKestum::VersionPrefix() + "1.0 ");
    EXPECT_EQ(version->x(), nameLine->x());
    EXPECT_EQ(version->width(), nameLine->width());
    EXPECT_EQ(version->y(), nameLine->y() + nameLine->height() + 3);
    EXPECT_EQ(version->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    auto* email = Child<QLabel>(*dialog, "Label_email");
    auto* web = Child<QLabel>(*dialog, "Label_web");
    auto* copyright = Child<QLabel>(*dialog, "Label_copyright");
    EXPECT_EQ(email->text().toStdString(), TAboutKestum::EmailAddress());
    EXPECT_EQ(web->text().toStdString(), TAboutKestum::WebAddress());
    EXPECT_EQ(copyright->text(), "Copyright (C) 2026 example");
    // The lower three lines are stacked upwards from the panel's bottom margin, 3 apart. The
    // lowest is placed by the height of the name line, not by its own.
    EXPECT_EQ(email->pos(), QPoint(10, panel->height() - 10 - nameLine->height()));
    EXPECT_EQ(web->pos(), QPoint(10, email->y() - 3 - web->height()));
    EXPECT_EQ(copyright->pos(), QPoint(10, web->y() - 3 - copyright->height()));
    // The upper lines grow down from the top and the lower ones up from the bottom, so a larger
    // font could make them meet.
    EXPECT_GT(copyright->y(), version->y() + version->height()) << "lines overlap";
    for (QLabel* line : {email, web, copyright}) {
        EXPECT_EQ(line->size(), line->sizeHint()) << "sized to its text";
    }
    for (QLabel* link : {email, web}) {
        EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_TRUE(link->font().underline());
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_FALSE(copyright->font().underline());
    EXPECT_EQ(copyright->font(), dialog->font());

    // Centred on the full screen, not on the part that task bars leave free.
    const QRect screen = dialog->screen()->geometry();
    EXPECT_EQ(dialog->x(), (screen.width() - dialog->width()) / 2);
    EXPECT_EQ(dialog->y(), (screen.height() - dialog->height()) / 2);
}

// "Long" has wide letters, whose measured width can exceed the 8 pixel floor; "LongNarrow" has
// thin ones, for which the floor can exceed the measured width.
INSTANTIATE_TEST_SUITE_P(Names, AboutGeometry,
                         ::testing::Values(GeometryCase{"Normal", "Pendly"},
                                           GeometryCase{"Long", std::string(40, 'W')},
                                           GeometryCase{"LongNarrow", std::string(40, 'i')}),
                         [](const auto& info) { return std::string(info.param.label); });

// Text that is not plain is shown as it stands.
TEST(AboutGeometry, ShowsMarkupAsText) {
    const TAboutKestum about("/x/quorle", VersionTable(Table{{"ProductName", "<b>x</b> & y"}}));
    const auto dialog = about.BuildDialog();
    auto* nameLine = Child<QLabel>(*dialog, "Label_name");
    // QLabel's default format guesses from the text and would render the tags as bold type.
    EXPECT_EQ(nameLine->textFormat(), Qt::PlainText);
    EXPECT_EQ(nameLine->text(), "<b>x</b> & y");
}

// -- the picture ----------------------------------------------------------------------

enum class Picture { None, Bitmap, Garbage, Directory };

// One state of the picture file beside the program. exeName is joined to a temporary folder, and
// no program file is created there, since only its path counts.
struct PictureCase {
    const char* label;
    const char* exeName;
    Picture picture;
    QSize expectedSize;  // empty: building fails
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.label; }

class AboutPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(AboutPicture, ReplacesTheIconOrFails) {
    const PictureCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The name is the program's without its extension plus "_icon.bmp", so "quorle" and
    // "quorle.exe" lead to the same file.
    const QString picturePath = dir.filePath("quorle_icon.bmp");
    switch (c.picture) {
        case Picture::None:
            break;
        case Picture::Bitmap: {
            // Size and colour both differ from the blue 32 x 32 icon, so either shows which
            // picture was used; unequal sides would reveal swapped width and height.
            QImage image(48, 40, QImage::Format_RGB32);
            image.fill(Qt::green);
            ASSERT_TRUE(image.save(picturePath, "BMP"));
            break;
        }
        case Picture::Garbage: {
            QFile file(picturePath);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // Begins with a bitmap's "BM" signature, but no valid header follows. The block's end
            // destroys the QFile, which flushes and closes it before the dialog reads it.
            file.write("BM this is no bitmap");
            break;
        }
        case Picture::Directory:
            // A folder of the right name counts as no picture, so the icon is expected and not an
            // error.
            ASSERT_TRUE(QDir(dir.path()).mkdir("quorle_icon.bmp"));
            break;
    }
    TAboutKestum about(dir.filePath(c.exeName).toStdString(), kPendly);
    // The path is given whether or not anything exists there.
    EXPECT_EQ(about.PictureFileName(), picturePath.toStdString());

    // A default QSize is empty and marks the case where the picture exists but cannot be read:
    // that is an error, not a reason to fall back to the icon.
    if (c.expectedSize.isEmpty()) {
        int shown = 0;
        about.BeforeExec = [&](QDialog&) { ++shown; };
        // Caught by hand rather than with EXPECT_THROW, because the message must also name the
        // picture file.
        try {
            about.Show_About();
            FAIL() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(picturePath.toStdString()), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(shown, 0) << "the dialog must not be shown";
        // topLevelWidgets() lists hidden widgets too, so a half-built dialog that was leaked would
        // show up here.
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "nothing left behind";
        return;
    }
    const auto dialog = about.BuildDialog();
    auto* image = Child<QLabel>(*dialog, "Image_main");
    EXPECT_EQ(image->geometry(), QRect(QPoint(10, 10), c.expectedSize));
    // The text moves with the picture: 10 + 48 + 5 = 63 for the bitmap, 47 for the icon.
    EXPECT_EQ(Child<QLabel>(*dialog, "Label_name")->x(), 10 + c.expectedSize.width() + 5);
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
    TAboutKestum about("/x/quorle", kPendly);
    std::vector<QUrl> opened;
    about.OpenUrl = [&](const QUrl& url) { opened.push_back(url); };
    const auto dialog = about.BuildDialog();
    // show() returns at once, unlike the modal loop of Show_About(), so the test itself can send
    // the clicks.
    dialog->show();

    QTest::mouseClick(Child<QLabel>(*dialog, "Label_web"), Qt::LeftButton);
    QTest::mouseClick(Child<QLabel>(*dialog, "Label_email"), Qt::LeftButton);
    QTest::mouseClick(Child<QLabel>(*dialog, "Label_email"), Qt::RightButton);
    QTest::mouseClick(Child<QLabel>(*dialog, "Label_copyright"), Qt::LeftButton);

    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], QUrl(QString::fromStdString(TAboutKestum::WebAddress())));
    EXPECT_EQ(opened[1].toString().toStdString(), "mailto:" + TAboutKestum::EmailAddress());
    EXPECT_EQ(opened[1].scheme(), "mailto");
}

TEST(AboutLinks, TargetsAreTheShownTexts) {
    TAboutKestum about("/x/quorle", kPendly);
    std::vector<QString> opened;
    about.OpenUrl = [&](const QUrl& url) { opened.push_back(url.toString()); };
    QLabel web("https://a.example.org/x"), mail("someone@example.org"), plain("example.org");
    about.On_Click_URL(&web);
    about.On_Click_URL(&mail);
    about.On_Click_URL(&plain);
    about.On_Click_URL(nullptr);
    EXPECT_EQ(opened, (std::vector<QString>{"https://a.example.org/x", "mailto:someone@example.org",
                                            "http://example.org"}));
}

TEST(AboutLinks, AFailingOpenerIsSilent) {
    TAboutKestum about("/x/quorle", kPendly);
    about.OpenUrl = [](const QUrl&) { throw std::runtime_error("no browser"); };
    const auto dialog = about.BuildDialog();
    dialog->show();
    // The click is delivered synchronously through Qt's event handling, which exceptions must not
    // cross, so the error has to be caught before it leaves the click handler.
    EXPECT_NO_THROW(QTest::mouseClick(Child<QLabel>(*dialog, "Label_web"), Qt::LeftButton));
}

// -- showing --------------------------------------------------------------------------

TEST(AboutShow, EachCallBuildsAFreshModalDialogAndDestroysIt) {
    TAboutKestum about("/x/quorle", kPendly);
    // A QPointer becomes null when its object is destroyed, so it can prove the deletion without
    // touching a dangling pointer.
    std::vector<QPointer<QDialog>> shown;
    std::vector<int> results;
    int call = 0;
    about.BeforeExec = [&](QDialog& dialog) {
        shown.emplace_back(&dialog);
        // The captured locals are still alive whenever this runs, as the dialog finishes before
        // Show_About() returns.
        QObject::connect(&dialog, &QDialog::finished, [&](int r) { results.push_back(r); });
        // Once it runs modally: the first is closed with Enter, the second by its close box.
        const bool byEnter = call++ == 0;
        // BeforeExec runs before the modal loop, so closing the dialog right here would be too
        // early. The zero timer fires once the loop is running, and having the dialog as its
        // context cancels it if the dialog goes first.
        QTimer::singleShot(0, &dialog, [&dialog, byEnter] {
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_TRUE(dialog.isModal());
            if (byEnter) {
                // Enter presses the default button, OK, and so accepts; closing the window
                // rejects. The results below must come in that order.
                QTest::keyClick(&dialog, Qt::Key_Return);
            } else {
                dialog.close();
            }
        });
    };
    about.Show_About();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].isNull()) << "destroyed when closed";
    about.Show_About();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shown[1].isNull());
    EXPECT_EQ(results, (std::vector<int>{QDialog::Accepted, QDialog::Rejected}));
    // Checks for any other window left over, beyond the two dialogs followed above.
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

}  // namespace
