// The pictures a page shows are decoded in the background before it is first shown, at the size
// it shows them, and a page painted meanwhile still paints them whole. Runs in a process of its
// own, so that no other test has decoded a picture before it.
#include "app/quiz_pages.h"
#include "assets/pictures.h"
#include "runtime/pictures.h"
#include "tasks/task_pages.h"
#include "tests/pages/page_driver.h"

#include <QImage>
#include <QPixmap>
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

TEST_F(PicturePreparation, PreparesEveryPageAtItsShownSizesAndPaintsTheSameMeanwhile)
{
    const auto make = [this](const runtime::PageRecord &layout) { return pages.instance(layout.name).grab(); };
    const runtime::PageRecord &task1 = tasks::taskPages().front()->layout;
    ASSERT_EQ(readyImages(pages.instance(task1.name)).first, 0) << "another test decoded pictures in this process";

    prepareQuizPictures();
    // Painted while the preparing thread works through the same pictures.
    const QImage during = make(task1).toImage();
    runtime::waitForPreparation();

    for (const runtime::PageRecord *layout : quizLayouts()) {
        const auto [ready, images] = readyImages(pages.instance(layout->name));
        EXPECT_GT(images, 0) << layout->name;
        EXPECT_EQ(ready, images) << layout->name;
        if (layout->picture) {
            EXPECT_TRUE(runtime::pictureReady(layout->picture, QSize())) << layout->name;
        }
    }
    EXPECT_EQ(make(task1).toImage(), during);
}

} // namespace
