// The pictures of the pages a child can reach next are decoded in the background before they are
// shown, at the size they show them, the others are let go, and a page painted meanwhile still
// paints them whole. Runs in a process of its own, so that no other test has decoded a picture
// before it.
#include "app/quiz_pages.h"
#include "assets/pictures.h"
#include "runtime/pictures.h"
#include "runtime/units.h"
#include "tasks/task_pages.h"
#include "tests/pages/page_driver.h"

#include <QImage>
#include <QPixmap>
#include <QSet>
#include <string_view>
#include <utility>

namespace {

using namespace testing_pages;

// The page's images whose pictures are decoded at the size the image shows them, of all of them.
std::pair<int, int> readyImages(const runtime::Page &page)
{
    std::pair<int, int> counts;
    // The controls declare no meta-object of their own, so findChildren cannot tell them apart.
    for (const QWidget *child : page.findChildren<QWidget *>()) {
        const auto *image = dynamic_cast<const runtime::Image *>(child);
        if (!image)
            continue;
        counts.first += runtime::pictureReady(image->picture(), image->size());
        ++counts.second;
    }
    return counts;
}

class PicturePreparation : public QuizTest {};

TEST_F(PicturePreparation, PaintsTheSameWhilePreparing)
{
    const runtime::PageRecord &task1 = tasks::taskPages().front()->layout;
    runtime::Page &page = pages.instance(task1.name);
    ASSERT_EQ(readyImages(page).first, 0) << "another test decoded pictures in this process";
    prepareAround("Form1");
    // Painted while the preparing thread works through the same pictures.
    const QImage during = page.grab().toImage();
    runtime::waitForPreparation();
    EXPECT_EQ(page.grab().toImage(), during);
}

// The pictures a page shows, by name and the size it shows them at.
QSet<std::pair<QString, QSize>> shownBy(const runtime::PageRecord &layout)
{
    QSet<std::pair<QString, QSize>> shown;
    if (layout.picture)
        shown.insert({layout.picture, QSize()});
    for (const runtime::ControlRecord &row : layout.controls)
        if (row.kind == runtime::ControlKind::Image)
            shown.insert({row.content, runtime::twipsToPixels(row.left, row.top, row.width, row.height).size()});
    return shown;
}

TEST_F(PicturePreparation, KeepsThePagesReachableFromTheShownOneAndNoOthers)
{
    for (const runtime::PageRecord *around : quizLayouts()) {
        SCOPED_TRACE(around->name);
        prepareAround(around->name);
        runtime::waitForPreparation();
        QSet<std::pair<QString, QSize>> kept = shownBy(*around);
        for (const runtime::PageRecord *next : reachableFrom(around->name)) {
            kept.unite(shownBy(*next));
            const auto [ready, images] = readyImages(pages.instance(next->name));
            EXPECT_GT(images, 0) << next->name;
            EXPECT_EQ(ready, images) << next->name << " is not ready";
        }
        for (const runtime::PageRecord *other : quizLayouts())
            for (const auto &[path, size] : shownBy(*other))
                if (!kept.contains({path, size})) {
                    EXPECT_FALSE(runtime::pictureReady(path.toUtf8().constData(), size))
                        << other->name << " " << path.toStdString();
                }
    }
    EXPECT_FALSE(reachableFrom("Form1").empty());
    EXPECT_EQ(reachableFrom("Form7").front()->name, std::string_view("Form8"));
}

} // namespace
