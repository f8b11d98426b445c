#include "AppStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace {
// An icon made the first time it is drawn or measured. The menu bar's overflow button gets
// its icon when the bar is made, and loading that picture probes every image plug-in Qt
// has (and the libraries they pull in) before the first paint, for a button that shows
// only when the menu does not fit.
class DeferredIconEngine : public QIconEngine {
  public:
    explicit DeferredIconEngine(std::function<QIcon()> make)
        : m_make(std::make_shared<std::function<QIcon()>>(std::move(make))) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    QString iconName() override { return Icon().name(); }
    bool isNull() override { return Icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

  private:
    const QIcon& Icon() {
        if (!m_icon) m_icon = (*m_make)();
        return *m_icon;
    }

    std::shared_ptr<std::function<QIcon()>> m_make;
    std::optional<QIcon> m_icon;
};
} // namespace

QIcon AppStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    if (icon != SP_ToolBarHorizontalExtensionButton || option)
        return QProxyStyle::standardIcon(icon, option, widget);
    // The widget may be gone by the time the icon is drawn: it is asked for only while it lives.
    return QIcon(
        new DeferredIconEngine([this, icon, owner = QPointer<QWidget>(const_cast<QWidget*>(widget))] {
            return QProxyStyle::standardIcon(icon, nullptr, owner.data());
        }));
}
