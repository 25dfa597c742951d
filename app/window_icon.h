#pragma once
#include <QIcon>

// The application icon: 32 x 32 in 2 colours, 32 x 32 in 16 colours and 16 x 16 in 16 colours.
QIcon quizIcon();
