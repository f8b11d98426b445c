#include "Keyring.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

#include <cstdlib>
#include <cstring>
#include <map>

namespace {
const QString kService = QStringLiteral("Trumvale");

bool Mode(const char* name) {
    const char* mode = std::getenv("TRUMVALE_KEYRING");
    return mode && std::strcmp(mode, name) == 0;
}
bool InMemory() {
    return Mode("memory");
}
// No keyring at all, as on a desktop without a Secret Service (tests).
bool Absent() {
    return Mode("none");
}

std::map<std::u16string, std::u16string>& Memory() {
    static std::map<std::u16string, std::u16string> store;
    return store;
}

// Runs a keychain job to its end; the job reports through the event loop.
platform::KeyringResult Run(QKeychain::Job& job) {
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    switch (job.error()) {
    case QKeychain::NoError:
        return platform::KeyringResult::Ok;
    case QKeychain::EntryNotFound:
        return platform::KeyringResult::NotFound;
    default:
        return platform::KeyringResult::Unavailable;
    }
}
} // namespace

namespace platform {
KeyringResult StoreSecret(const CString& key, const CString& secret) {
    if (Absent()) return KeyringResult::Unavailable;
    if (InMemory()) {
        Memory()[key.Text()] = secret.Text();
        return KeyringResult::Ok;
    }
    QKeychain::WritePasswordJob job(kService);
    job.setKey(QString::fromStdU16String(key.Text()));
    job.setTextData(QString::fromStdU16String(secret.Text()));
    return Run(job);
}

KeyringResult ReadSecret(const CString& key, CString& secret) {
    if (Absent()) return KeyringResult::Unavailable;
    if (InMemory()) {
        auto it = Memory().find(key.Text());
        if (it == Memory().end()) return KeyringResult::NotFound;
        secret = CString(it->second);
        return KeyringResult::Ok;
    }
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(QString::fromStdU16String(key.Text()));
    const KeyringResult result = Run(job);
    if (result == KeyringResult::Ok) secret = CString(job.textData().toStdU16String());
    return result;
}

KeyringResult RemoveSecret(const CString& key) {
    if (Absent()) return KeyringResult::Unavailable;
    if (InMemory()) return Memory().erase(key.Text()) ? KeyringResult::Ok : KeyringResult::NotFound;
    QKeychain::DeletePasswordJob job(kService);
    job.setKey(QString::fromStdU16String(key.Text()));
    return Run(job);
}
} // namespace platform
