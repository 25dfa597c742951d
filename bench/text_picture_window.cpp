// The second baseline for the quiz's start-up: the floor of a program that must draw text and a
// picture. A window shown the way a page is, with one label of text and the title JPEG, decoded
// at the size it is drawn.
#include "assets/pictures.h"

#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

class TitleWindow : public QWidget {
public:
    TitleWindow()
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
        , text_("Зорникс", this)
    {
        text_.setGeometry(20, 20, 300, 40);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (picture_.isNull()) {
            QImageReader reader(pictures::TitlePicture);
            reader.setScaledSize(QSize(1009, 737));
            picture_ = reader.read();
        }
        QPainter(this).drawImage(QPoint(8, 0), picture_);
    }

private:
    QLabel text_;
    QImage picture_;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TitleWindow window;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return QApplication::exec();
}
