// The layout model as a child meets it: what is drawn, what a click reaches, where the keyboard goes.
#include "assets/pictures.h"
#include "runtime/colours.h"
#include "runtime/pictures.h"
#include "runtime/units.h"
#include "tests/pages/page_driver.h"

#include <QTest>
#include <map>

namespace {

using namespace runtime;
using namespace runtime::colours;
using namespace testing_pages;

// One row a line, as the tables give them.
// clang-format off
constexpr ControlRecord controls[] = {
    label("Label1", 150, 150, 1500, 750, nullptr, {}, {defaultColour, transparent}),
    label("Label2", 1650, 150, 1500, 750, "Скрыт", msSansSerif(12), {black, white}, {.flags = Hidden}),
    textBox("Text1", 150, 3000, 1500, 450, msSansSerif(12), {}, {.tabIndex = 5}),
    textBox("Text2", 1800, 3000, 1500, 450, msSansSerif(12), {}, {.flags = Disabled, .tabIndex = 2}),
    textBox("Text3", 3450, 3000, 1500, 450, msSansSerif(12), {}, {.tabIndex = 3}),
    textBox("Text4", 5100, 3000, 1500, 450, msSansSerif(12), {}, {.tabIndex = 9}),
    textBox("Text5", 6750, 3000, 1500, 450, msSansSerif(12), {defaultColour, lightYellow}, {.flags = Disabled, .tabIndex = 1}),
    label("Label3", 150, 4500, 1200, 3000, "раз два три четыре пять", msSansSerif(12), {black, white}),
    label("Label4", 1650, 4500, 3000, 1500, "первая\r\nвторая\r\nтретья", msSansSerif(12), {black, white}),
    label("Label5", 4950, 4500, 3000, 300, "первая\r\nвторая\r\nтретья", msSansSerif(12), {black, white}),
    image("Image2", 3000, 150, 1500, 1500, pictures::CheckPicture),
    image("Image1", 0, 0, 4500, 2250, pictures::NextPicture),
};
// clang-format on

constexpr PageRecord fixtureRecord{"Fixture", peach, nullptr, controls};
// With no controls on it, nothing can cover the page's own picture or the background beside it.
constexpr PageRecord plainRecord{"Plain", peach, pictures::ResultsHeadingPicture, {}};

// A page that counts the clicks each control's handler receives, so that a test can tell which of
// several overlapping controls was hit.
class Fixture : public Page {
public:
    explicit Fixture(PageRegistry &registry)
        : Page(registry, fixtureRecord)
    {
        // Only these four controls have a handler. The name is captured by value because the loop
        // variable changes; the pointer stays good, since it points to a string literal.
        for (const char *name : {"Label1", "Label2", "Image1", "Image2"})
            onClick(name, [this, name] { ++clicks[name]; });
    }
    std::map<std::string, int> clicks;
};

// Shows a new Fixture page for every test, in a registry of its own. The tests send input to the
// page's window and then read the click counts, the focus or the grabbed pixels.
class LayoutModel : public testing::Test {
protected:
    LayoutModel()
    {
        pages.add("Fixture", [](PageRegistry &r) { return std::make_unique<Fixture>(r); });
        pages.add("Plain", [](PageRegistry &r) { return std::make_unique<Page>(r, plainRecord); });
        pages.show("Fixture");
        // The factory registered under this name makes a Fixture, which is what allows the
        // static_cast. Another type under that name would make the cast undefined behaviour.
        page = static_cast<Fixture *>(pages.reference("Fixture"));
        // Key events and focus need an active window, so the tests must not begin before this.
        EXPECT_TRUE(QTest::qWaitForWindowActive(page));
    }
    // The destructor's body runs before the members are destroyed, so deletions put off by the
    // pages are carried out while the registry still exists.
    ~LayoutModel() override { settle(); }

    QImage rendering() const { return page->grab().toImage(); }

    // Bands of rows that hold dark (text) pixels inside a control's rectangle.
    int textLines(const char *control) const
    {
        const QRect area = page->findChild<QWidget *>(control)->geometry();
        const QImage image = page->grab(area).toImage();
        int lines = 0;
        bool inLine = false;
        for (int y = 0; y < image.height(); ++y) {
            bool dark = false;
            // One dark pixel settles a row, so the scan of that row stops there.
            for (int x = 0; x < image.width() && !dark; ++x)
                dark = qGray(image.pixel(x, y)) < 100;
            // A band is counted only at its first dark row: light, dark, dark, light, dark gives
            // 2. Lines of text need a row without ink between them to count apart, and a mark
            // standing clear above its letter could add a band. The captions counted exactly below
            // have no such letters.
            lines += dark && !inLine;
            inLine = dark;
        }
        return lines;
    }

    PageRegistry pages{[] {}};
    // Not owned here: the factory hands the page to the registry as a unique_ptr.
    Fixture *page = nullptr;
};

TEST_F(LayoutModel, ClickOnCaptionlessTransparentLabelOverPictureGoesToTheLabel)
{
    click(*page, "Label1");
    EXPECT_EQ(page->clicks["Label1"], 1);
    EXPECT_EQ(page->clicks["Image1"], 0);
    // The picture shows through the label.
    EXPECT_EQ(rendering().pixel(centreOf(*page, "Label1")),
              page->grab(page->image("Image1").geometry()).toImage().pixel(centreOf(*page, "Label1")));
}

TEST_F(LayoutModel, FirstListedControlLiesOnTop)
{
    // At 15 twips to a pixel Image2 covers 100 × 100 pixels from (200, 10), wholly inside Image1's
    // 300 × 150. The overlap is all of Image2, and its centre lies on both pictures.
    const QRect overlap = page->image("Image2").geometry() & page->image("Image1").geometry();
    ASSERT_FALSE(overlap.isEmpty());
    clickAt(*page, overlap.center());
    EXPECT_EQ(page->clicks["Image2"], 1);
    EXPECT_EQ(page->clicks["Image1"], 0);
}

TEST_F(LayoutModel, DoubleClickWithinThePageIsTwoClicks)
{
    // Qt delivers the second press of a double click as an event of its own kind. The page must
    // count that one too, or the result would be 1.
    QTest::mouseDClick(page->windowHandle(), Qt::LeftButton, Qt::NoModifier, centreOf(*page, "Image2"));
    EXPECT_EQ(page->clicks["Image2"], 2);
    EXPECT_EQ(page->clicks["Image1"], 0);
}

TEST_F(LayoutModel, HiddenControlIsNeitherDrawnNorHitUntilShown)
{
    const QPoint centre = centreOf(*page, "Label2");
    // Taken while the label is hidden. The label's background is white, so the spot must not be
    // white already, or the picture could not tell hidden from shown.
    const QRgb underneath = rendering().pixel(centre);
    EXPECT_NE(underneath, qRgb(255, 255, 255));
    click(*page, "Label2");
    EXPECT_EQ(page->clicks["Label2"], 0);
    EXPECT_EQ(page->clicks["Image1"], 1);

    page->label("Label2").setVisible(true);
    // Two pixels in from the corner lies on the label's background, clear of its caption.
    EXPECT_GT(qGray(rendering().pixel(page->label("Label2").geometry().topLeft() + QPoint(2, 2))), 245);
    click(*page, "Label2");
    EXPECT_EQ(page->clicks["Label2"], 1);
}

TEST_F(LayoutModel, DisabledImageRaisesNothingAndLooksTheSame)
{
    const QImage before = rendering();
    page->image("Image2").setEnabled(false);
    // The whole page is compared pixel by pixel, so even a slightly greyed picture would fail.
    EXPECT_EQ(rendering(), before);
    click(*page, "Image2");
    EXPECT_EQ(page->clicks["Image2"], 0);
    EXPECT_EQ(page->clicks["Image1"], 0) << "the click must not pass to the control behind";
}

TEST_F(LayoutModel, FocusFollowsTabIndexesAndSkipsDisabledBoxes)
{
    // Of the enabled boxes Text3 has the lowest tab index, 3. Text5 with 1 and Text2 with 2 come
    // before it but are disabled.
    EXPECT_EQ(focusedControl(), "Text3");
    // The indexes run 3, 5, 9, and after the last the focus goes round to the first: Text1, Text4,
    // Text3, Text1. Going back from Text1 gives Text3, then round the other way to Text4.
    const char *order[] = {"Text1", "Text4", "Text3", "Text1"};
    for (const char *next : order) {
        pressKey(*page, Qt::Key_Tab);
        EXPECT_EQ(focusedControl(), next);
    }
    pressKey(*page, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedControl(), "Text3");
    pressKey(*page, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedControl(), "Text4");
}

TEST_F(LayoutModel, TypingReachesOnlyTheFocusedBox)
{
    typeText(*page, "42");
    // Keys are sent to the window and not to a box, so the text lands wherever the focus is.
    EXPECT_EQ(page->textBox("Text3").text(), "42");
    EXPECT_EQ(page->textBox("Text1").text(), "");
    click(*page, "Text1");
    typeText(*page, "7");
    EXPECT_EQ(page->textBox("Text1").text(), "7");
}

TEST_F(LayoutModel, DisabledBoxTakesNoFocusYetShowsItsText)
{
    TextBox &disabled = page->textBox("Text2");
    // Kept from before the box has text, to show later that the text is really drawn.
    const QImage empty = page->grab(disabled.geometry()).toImage();
    click(*page, "Text2");
    EXPECT_EQ(focusedControl(), "Text3");
    typeText(*page, "9");
    EXPECT_EQ(disabled.text(), "");

    // Being disabled keeps out the user's typing only; the program can still set the text.
    disabled.setText("42");
    EXPECT_EQ(disabled.text(), "42");
    EXPECT_NE(page->grab(disabled.geometry()).toImage(), empty);
    EXPECT_GE(textLines("Text2"), 1);
}

TEST_F(LayoutModel, DisabledBoxKeepsTheBackgroundItWouldHaveEnabled)
{
    const QImage enabled = page->grab(page->textBox("Text1").geometry()).toImage();
    // Text1 names no colours and is enabled, empty and without focus, so neither text nor cursor
    // lies on its centre. That pixel gives the background Text2 must show, whatever the platform's
    // colour is.
    const QRgb platform = enabled.pixel(enabled.rect().center());
    const struct {
        const char *box;
        QRgb background;
    } cases[] = {{"Text2", platform}, {"Text5", qRgb(255, 255, 192)}};
    for (const auto &c : cases) {
        // Inside the frame; the boxes are empty.
        const QRect inside = page->textBox(c.box).geometry().adjusted(3, 3, -3, -3);
        const QImage shown = page->grab(inside).toImage();
        int others = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                others += shown.pixel(x, y) != c.background;
        EXPECT_EQ(others, 0) << c.box << " shows " << QColor(shown.pixel(0, 0)).name().toStdString();
    }
}

TEST_F(LayoutModel, BoxesHoldFarMoreThanAChildTypes)
{
    // Exactly as many characters as a box holds. The extra one below is an 8 among sevens, so the
    // comparison also shows that the end is cut and not the beginning.
    const QString longText(2048, '7');
    page->textBox("Text1").setText(longText);
    EXPECT_EQ(page->textBox("Text1").text(), longText);
    page->textBox("Text1").setText(longText + "8");
    EXPECT_EQ(page->textBox("Text1").text(), longText) << "beyond its limit a box keeps what fits";
}

TEST_F(LayoutModel, CaptionWrapsBetweenWordsBreaksAtCrLfAndIsClipped)
{
    // Label3 is 80 pixels wide, too narrow for its five words in one line. The number of lines
    // depends on the font's widths, hence a lower bound.
    EXPECT_GE(textLines("Label3"), 3) << "a caption wider than its label wraps";
    EXPECT_EQ(textLines("Label4"), 3) << "each CR LF starts a new line, and no empty line between";
    // At 20 pixels high the label has room for one line of 12 point text, which is 16 pixels in
    // size.
    EXPECT_EQ(textLines("Label5"), 1) << "lines below the bottom edge are not shown";
    EXPECT_EQ(page->label("Label5").geometry(), twipsToPixels(4950, 4500, 3000, 300)) << "the label does not grow";
    EXPECT_EQ(page->label("Label4").caption(), "первая\r\nвторая\r\nтретья");
}

TEST_F(LayoutModel, PagePictureAtNaturalSizeOverTheBackground)
{
    pages.show("Plain");
    Page *plain = pages.reference("Plain");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(plain));
    const QImage shown = plain->grab().toImage();
    const QImage &picture = runtime::picture(pictures::ResultsHeadingPicture);
    for (const QPoint point : {QPoint(5, 5), QPoint(260, 35), QPoint(517, 70)})
        EXPECT_EQ(shown.pixel(point), picture.pixel(point));
    // The picture's last column is 517 and its last row 70. One pixel further, at x = 518 or y =
    // 71, the page's peach must show, so a stretched or repeated picture would fail.
    EXPECT_EQ(shown.pixel(518, 10), qRgb(255, 224, 192));
    EXPECT_EQ(shown.pixel(10, 71), qRgb(255, 224, 192));
    pages.end();
}

TEST_F(LayoutModel, ControlNamesMissingFromTheLayoutAreReportedByName)
{
    EXPECT_THROW(page->label("Label9"), std::invalid_argument);
    // The lookup goes by kind as well as by name: Label1 exists, yet asking for it as a text box
    // must throw.
    EXPECT_THROW(page->textBox("Label1"), std::invalid_argument) << "a label is no text box";
    // Written out because the message has to be read: it must name the missing control.
    try {
        page->image("Image7");
        ADD_FAILURE() << "a missing control went unreported";
    } catch (const std::invalid_argument &error) {
        EXPECT_NE(std::string(error.what()).find("Image7"), std::string::npos);
    }
}

} // namespace
