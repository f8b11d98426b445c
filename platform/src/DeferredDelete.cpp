#include "DeferredDelete.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {
class Releaser : public QObject {
  public:
    explicit Releaser(std::function<void()> release) : m_release(std::move(release)) {}
    ~Releaser() override {
        if (m_release) m_release();
    }

  private:
    std::function<void()> m_release;
};
} // namespace

namespace platform {
struct AfterModals::Impl {
    // Carries the posted tasks: they go with the object.
    QObject context;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> waiting;
};

namespace {
std::uint64_t g_opened = 0;
// Releases asked for inside a modal loop, with the depth they were asked at.
std::vector<std::pair<int, std::function<void()>>>& Waiting() {
    static std::vector<std::pair<int, std::function<void()>>> waiting;
    return waiting;
}

struct Running {
    std::uint64_t number = 0;
    std::function<void()> end;
};
// The modals that run now, the innermost last.
std::vector<Running>& RunningModals() {
    static std::vector<Running> running;
    return running;
}

std::set<AfterModals::Impl*>& Waiters() {
    static std::set<AfterModals::Impl*> waiters;
    return waiters;
}

// Tasks whose modals have all returned go to the event loop: the opener of the last one
// goes on first.
void PostDueTasks() {
    for (AfterModals::Impl* waiter : Waiters()) {
        auto& waiting = waiter->waiting;
        for (auto it = waiting.begin(); it != waiting.end();) {
            if (ModalRunningAfter(it->first)) {
                ++it;
                continue;
            }
            QTimer::singleShot(0, &waiter->context, std::move(it->second));
            it = waiting.erase(it);
        }
    }
}
} // namespace

void DeleteLater(std::function<void()> release) {
    if (const int depth = ModalsRunning(); depth > 0) {
        Waiting().emplace_back(depth, std::move(release));
        return;
    }
    (new Releaser(std::move(release)))->deleteLater();
}

ModalScope::ModalScope() : ModalScope(std::function<void()>()) {}

ModalScope::ModalScope(std::function<void()> end) : m_number(++g_opened) {
    RunningModals().push_back({m_number, std::move(end)});
}

ModalScope::~ModalScope() {
    auto& running = RunningModals();
    running.erase(std::remove_if(running.begin(), running.end(),
                                 [this](const Running& r) { return r.number == m_number; }),
                  running.end());
    // Asked for inside this loop: now they wait for the loop the opener returns to.
    const int depth = ModalsRunning();
    auto& waiting = Waiting();
    std::vector<std::function<void()>> due;
    for (auto it = waiting.begin(); it != waiting.end();)
        if (it->first > depth) {
            due.push_back(std::move(it->second));
            it = waiting.erase(it);
        } else {
            ++it;
        }
    for (auto& release : due)
        DeleteLater(std::move(release));
    PostDueTasks();
}

void ProcessDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::uint64_t ModalMark() {
    return g_opened;
}

bool ModalRunningAfter(std::uint64_t mark) {
    const auto& running = RunningModals();
    return std::any_of(running.begin(), running.end(), [mark](const Running& r) { return r.number > mark; });
}

int ModalsRunning() {
    return int(RunningModals().size());
}

void EndModalsAfter(std::uint64_t mark) {
    // Innermost first; each is looked up again, since ending one may change the list.
    std::vector<std::uint64_t> numbers;
    for (const Running& r : RunningModals())
        if (r.number > mark) numbers.push_back(r.number);
    for (auto n = numbers.rbegin(); n != numbers.rend(); ++n) {
        const auto& running = RunningModals();
        const auto it =
            std::find_if(running.begin(), running.end(), [n](const Running& r) { return r.number == *n; });
        if (it == running.end() || !it->end) continue;
        const std::function<void()> end = it->end;
        end();
    }
}

AfterModals::AfterModals() : m_impl(std::make_unique<Impl>()) {
    Waiters().insert(m_impl.get());
}

AfterModals::~AfterModals() {
    Waiters().erase(m_impl.get());
}

void AfterModals::Run(std::uint64_t mark, std::function<void()> task) {
    if (!ModalRunningAfter(mark)) {
        task();
        return;
    }
    m_impl->waiting.emplace_back(mark, std::move(task));
}
} // namespace platform
