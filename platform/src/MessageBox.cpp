/*
 * Shows a modal message box and returns the ID code of the button chosen. If a message-box script
 * is registered and `platform::LeftToPlayer(text)` is false, the script answers in place of the
 * player. Without a QApplication, the call returns IDOK. Otherwise the MB_ icon and button flags
 * are mapped onto a QMessageBox, the box runs, and the Qt button is mapped back to an ID code.
 */
#include "MessageBox.h"

#include "CWnd.h"
#include "DeferredDelete.h"
#include "Internal.h"
#include "UiScript.h"

#include <QApplication>
#include <QMessageBox>

int AfxMessageBox(const CString& text, UINT type, const CString& caption) {
    if (const auto& script = platform::GetMessageBoxScript(); script && !platform::LeftToPlayer(text)) {
        const platform::ModalScope modal;
        return script(text, type);
    }
    // A process without a QApplication cannot show widgets, so the call answers IDOK without
    // asking.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return IDOK;

    QWidget* parent = nullptr;
    if (CWnd* main = AfxGetMainWnd()) parent = main->Impl()->widget.data();
    QMessageBox box(parent);
    box.setWindowTitle(ToQ(caption.IsEmpty() ? CString("KR") : caption));
    box.setTextFormat(Qt::PlainText); // texts from outside are never markup
    box.setText(ToQ(text));
    switch (type & MB_ICONMASK) {
    case MB_ICONERROR:
        box.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    case MB_ICONWARNING:
        box.setIcon(QMessageBox::Warning);
        break;
    case MB_ICONINFORMATION:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        break;
    }
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MB_YESNO:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MB_YESNOCANCEL:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    // Ended from outside (what it belongs to is over): no choice of the player's.
    bool ended = false;
    // If the scope is ended from outside while exec runs, this callback marks the box as ended and
    // closes it with Cancel, so the result is not read as the player's choice.
    const platform::ModalScope modal([&] {
        ended = true;
        box.done(QMessageBox::Cancel);
    });
    const int answer = box.exec();
    // An ended box gives the type's most passive answer: IDCANCEL where Cancel exists, IDNO for
    // Yes/No, and otherwise IDOK.
    if (ended) {
        switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
        case MB_YESNOCANCEL:
            return IDCANCEL;
        case MB_YESNO:
            return IDNO;
        default:
            return IDOK;
        }
    }
    switch (answer) {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Cancel:
        return IDCANCEL;
    default:
        // Ok and any other result read as IDOK, except in a Yes/No box, where they read as IDNO.
        return (type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK;
    }
}
