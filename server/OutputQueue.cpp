#include "OutputQueue.h"

void OutputQueue::push(std::string msg) {
    bytes_ += msg.size();
    messages_.push_back(std::move(msg));
}

std::string OutputQueue::takeBatch() {
    std::string batch;
    if (messages_.empty()) return batch;
    batch = std::move(messages_.front());
    messages_.pop_front();
    while (!messages_.empty() && batch.size() + messages_.front().size() <= kMaxWrite) {
        batch += messages_.front();
        messages_.pop_front();
    }
    bytes_ -= batch.size();
    return batch;
}

void OutputQueue::clear() {
    messages_.clear();
    bytes_ = 0;
}
