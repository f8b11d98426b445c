// A one-line dialog edit that lays its text out only when it is drawn. Laying out a line
// (shaping every glyph) is the dearest part of filling a dialog, and most texts are set while
// the dialog is still hidden (before it is shown, or in unattended runs that never show it).
// While hidden the edit keeps the text it was given and hands it to the widget when shown or
// painted, or when something works on the widget itself (Flush). What it reads back is what
// was set, cut to the edit's limit as the widget would cut it.
#pragma once

#include <QLineEdit>

#include <optional>

class LazyLineEdit : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

    void SetText(const QString& text) {
        const QString cut = text.left(maxLength());
        if (isVisible()) {
            Flush();
            if (cut != QLineEdit::text() || !Untouched()) setText(cut);
            return;
        }
        // Nothing to hand over when the widget already shows that text as a fresh setText would.
        if (cut == QLineEdit::text() && Untouched())
            m_pending.reset();
        else
            m_pending = cut;
    }
    QString Text() const { return m_pending ? *m_pending : QLineEdit::text(); }
    void Flush() {
        if (!m_pending) return;
        const QString text = *m_pending;
        m_pending.reset();
        setText(text);
    }

  protected:
    void showEvent(QShowEvent* event) override {
        Flush();
        QLineEdit::showEvent(event);
    }
    void paintEvent(QPaintEvent* event) override {
        Flush(); // a hidden dialog taken as a picture
        QLineEdit::paintEvent(event);
    }

  private:
    // As setText leaves the edit: the cursor at the end, nothing selected, no typing since.
    bool Untouched() const {
        return !isModified() && !hasSelectedText() && cursorPosition() == QLineEdit::text().size();
    }

    std::optional<QString> m_pending;
};
