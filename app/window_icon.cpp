#include "app/window_icon.h"

QIcon quizIcon()
{
    QIcon icon;
    // The 16-colour images come first: a window manager that picks by size gets the richer one.
    icon.addFile(":/icons/quiz-icon-32-16.png", {32, 32});
    icon.addFile(":/icons/quiz-icon-16-16.png", {16, 16});
    icon.addFile(":/icons/quiz-icon-32-2.png", {32, 32});
    return icon;
}
