#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Whole messages waiting to be written, kept in one flat buffer so queueing a message allocates
// nothing once the buffer has grown. A batch handed to the socket holds only whole messages and at
// most kMaxWrite bytes (a single longer message goes alone), so a client that reads as soon as data
// arrives rarely sees a split message. A batch the socket took only in part is finished before the
// next one starts.
class OutputQueue {
  public:
    static constexpr std::size_t kMaxWrite = 1024;

    void push(std::string_view msg);
    // The next batch to write, without removing it; empty when nothing is queued.
    std::string_view nextBatch();
    // Removes the first `n` bytes of what nextBatch() returned (the socket may take less).
    void consume(std::size_t n);
    // Moves the next batch out of the queue; empty when nothing is queued.
    std::string takeBatch();
    bool empty() const { return head_ == buf_.size(); }
    std::size_t bytes() const { return buf_.size() - head_; }
    // Drops everything except the rest of a batch the socket has already taken in part.
    void clear();

  private:
    void compact();

    std::string buf_;
    std::size_t head_ = 0;             // first unwritten byte
    std::vector<std::uint32_t> sizes_; // sizes of the messages not yet begun
    std::size_t nextSize_ = 0;         // index into sizes_
    std::size_t batchEnd_ = 0;         // end of a batch partly written, else head_
};
