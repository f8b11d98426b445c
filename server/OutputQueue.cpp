/*
 * Appends messages to one string and keeps a parallel list of their sizes. nextBatch groups whole
 * messages up to kMaxWrite bytes, consume moves past the bytes written, and compact resets or
 * slides the buffer so it does not keep growing.
 */
#include "OutputQueue.h"

namespace {

// A drained buffer larger than this is given back, so idle connections stay small.
constexpr std::size_t kKeepCapacity = 4096;

} // namespace

void OutputQueue::push(std::string_view msg) {
    if (msg.empty()) return;
    buf_.append(msg);
    sizes_.push_back(static_cast<std::uint32_t>(msg.size()));
}

std::string_view OutputQueue::nextBatch() {
    // A batch that was partly written is handed out again, starting at head_, until it is
    // finished.
    if (batchEnd_ > head_) return std::string_view(buf_).substr(head_, batchEnd_ - head_);
    if (empty()) return {};
    std::size_t len = sizes_[nextSize_++];
    // For example, queued sizes 600, 300 and 200 give a 900-byte batch, because adding the 200
    // would make 1100, which is over 1024.
    while (nextSize_ < sizes_.size() && len + sizes_[nextSize_] <= kMaxWrite)
        len += sizes_[nextSize_++];
    batchEnd_ = head_ + len;
    return std::string_view(buf_).substr(head_, len);
}

void OutputQueue::consume(std::size_t n) {
    head_ += n;
    if (head_ >= batchEnd_) batchEnd_ = head_;
    compact();
}

std::string OutputQueue::takeBatch() {
    const std::string_view batch = nextBatch();
    std::string out(batch);
    consume(batch.size());
    return out;
}

void OutputQueue::clear() {
    // Keeps the bytes up to batchEnd_. With no batch in progress, that is only what was already
    // written, so compact empties the queue.
    buf_.resize(batchEnd_);
    sizes_.resize(nextSize_);
    compact();
}

void OutputQueue::compact() {
    if (head_ == buf_.size()) {
        head_ = batchEnd_ = nextSize_ = 0;
        buf_.clear();
        sizes_.clear();
        if (buf_.capacity() > kKeepCapacity) {
            buf_.shrink_to_fit();
            sizes_.shrink_to_fit();
        }
    } else if (head_ >= kKeepCapacity && head_ * 2 >= buf_.size()) {
        buf_.erase(0, head_);
        batchEnd_ -= head_;
        head_ = 0;
        sizes_.erase(sizes_.begin(), sizes_.begin() + static_cast<std::ptrdiff_t>(nextSize_));
        nextSize_ = 0;
    }
}
