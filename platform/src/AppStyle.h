// The program's widget style: the desktop's own, except that the one icon Qt asks for while
// building a menu bar is fetched only when it is first shown.
#pragma once

#include <QProxyStyle>

class AppStyle : public QProxyStyle {
  public:
    AppStyle() = default; // over the style Qt would choose itself
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};
