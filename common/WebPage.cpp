/*
 * Asks the shell to open the address. A result of 32 or less shows a translated warning naming the
 * address, and the result is returned either way.
 */
#include "WebPage.h"

#include "Main.h"

int OpenWebPage(CWnd* owner, const CString& address) {
    const int result = ShellExecute(owner, "open", address);
    if (result <= 32)
        AfxMessageBox(Main::LanguageText("No program could open this page:") + "\n\n" + address,
                      MB_OK | MB_ICONWARNING);
    return result;
}
