// The about page: the text on the board, and its two ways on and out.
#include "attempt/module1.h"
#include "tests/pages/page_driver.h"

#include <QFontMetrics>

namespace {

using namespace testing_pages;

// Each test starts on Form9. The QuizTest constructor runs first, so the pages are registered and
// the total is zero before startAt() shows the page.
class AboutPage : public QuizTest {
protected:
    AboutPage() { startAt("Form9"); }
};

TEST_F(AboutPage, BoardTextIsTheSixPiecesJoinedOnce)
{
    const QString text = shown("Form9").label("Label1").caption();
    const QString crlf = "\r\n";
    const QString expected =
        QString("Задания для этой программы мы взяли из учебника 'Зорникс' для начальной школы. ") +
        "После ответа на вопросы нужно щёлкнуть мышкой по рисунку РЕЗУЛЬТАТЫ (поросёнок). Появится результат в "
        "баллах. Затем нажмите на рисунок ДАЛЕЕ и перейдёте к следующему заданию." +
        crlf + "Программу сделали студенты педагогического колледжа." + crlf +
        "Помогал им преподаватель информатики колледжа." + crlf + "Желаем успехов!" + crlf + "г. Зорниксов, 2026 год";
    EXPECT_EQ(text, expected);
    // Four CR LF pairs separate five paragraphs, and none stands at the end. A pair lost or
    // doubled in the layout text shows up here as a count.
    EXPECT_EQ(text.count(crlf), 4);
    EXPECT_FALSE(text.contains("школы.  После")) << "exactly one blank between the first two pieces";
    EXPECT_FALSE(text.front().isSpace());
    EXPECT_FALSE(text.back().isSpace());
}

TEST_F(AboutPage, TextFitsOnTheBoardWithEveryParagraph)
{
    const runtime::Label &board = shown("Form9").label("Label1");
    // The rectangle gives the wrapping width, but the result may be larger than it. Text too long
    // for the board therefore comes back taller than the board, and a single word too long for a
    // line comes back wider.
    const QRect needed =
        QFontMetrics(board.font()).boundingRect(board.contentsRect(), Qt::TextWordWrap | Qt::AlignTop, board.caption());
    EXPECT_LE(needed.height(), board.height());
    EXPECT_LE(needed.width(), board.width());
    EXPECT_EQ(board.palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

TEST_F(AboutPage, ContinueLeadsToTaskOneWithTheTotalReset)
{
    // The fixture leaves the total at 0, so it needs another value first; otherwise the reset
    // could not be told from nothing having happened.
    module1::TotalScore = 45;
    click(shown("Form9"), "Image3");
    EXPECT_TRUE(isShown("Form2"));
    EXPECT_FALSE(isShown("Form1"));
    EXPECT_EQ(module1::TotalScore, 0);
}

TEST_F(AboutPage, CloseRequestActsAsContinue)
{
    module1::TotalScore = 45;
    shown("Form9").close();
    EXPECT_TRUE(isShown("Form2"));
    EXPECT_EQ(module1::TotalScore, 0);
}

TEST_F(AboutPage, ExitEndsWithoutTheUnload)
{
    module1::TotalScore = 45;
    click(shown("Form9"), "Image2");
    EXPECT_TRUE(ended);
    EXPECT_FALSE(isShown("Form2"));
    EXPECT_EQ(module1::TotalScore, 45) << "the Unload handler, which resets it, did not run";
}

TEST_F(AboutPage, BoardGirlAndGroundDoNothing)
{
    runtime::Page &page = shown("Form9");
    // Window positions in pixels, clicked by place and not by control name, so whatever lies on
    // top there receives the click.
    for (const QPoint point : {QPoint(200, 150), QPoint(800, 300), QPoint(400, 650), QPoint(1100, 900)})
        clickAt(page, point);
    EXPECT_TRUE(isShown("Form9"));
    EXPECT_FALSE(ended);
    // An empty name means that no widget holds the keyboard focus, or that the one holding it has
    // no name.
    EXPECT_EQ(focusedControl(), "");
}

} // namespace
