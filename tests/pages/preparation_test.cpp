// The pictures a page shows are decoded in the background before it is first shown, at the size
// it shows them, and a page painted meanwhile still paints them whole. Runs in a process of its
// own, so that no other test has decoded a picture before it.
#include "assets/pictures.h"
#include "results/results_pages.h"
#include "runtime/pictures.h"
#include "shell/shell_pages.h"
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
    const std::pair<const char *, runtime::PageRegistry::Factory> quizPages[] = {
        {"Form1", makeForm1}, {"Form2", makeForm2}, {"Form8", makeForm8}, {"Form9", makeForm9}};
    ASSERT_EQ(readyImages(*makeForm2(pages)).first, 0) << "another test decoded pictures in this process";

    prepareQuizPictures();
    // Painted while the preparing thread works through the same pictures.
    const QImage during = makeForm2(pages)->grab().toImage();
    runtime::waitForPreparation();

    for (const auto &[name, make] : quizPages) {
        const auto [ready, images] = readyImages(*make(pages));
        EXPECT_GT(images, 0) << name;
        EXPECT_EQ(ready, images) << name;
    }
    EXPECT_TRUE(runtime::pictureReady(pictures::ResultsHeadingPicture, QSize()));
    EXPECT_EQ(makeForm2(pages)->grab().toImage(), during);
}

} // namespace
