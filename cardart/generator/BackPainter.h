// Draws the back designs of the six back groups, 71 x 96 each: a white border like a real
// card back around a panel that carries the design. Each group is one family of motifs.
#pragma once

#include <QImage>

class BackPainter {
  public:
    // Design 1 to N of back group 1 to 6; a null image for a design the group lacks.
    static QImage Draw(int group, int design);
};
