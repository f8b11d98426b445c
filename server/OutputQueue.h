#pragma once

#include <cstddef>
#include <deque>
#include <string>

// Whole messages waiting to be written. A batch handed to the socket holds only whole messages and
// at most kMaxWrite bytes, so a client that reads as soon as data arrives rarely sees a split message.
class OutputQueue {
  public:
    static constexpr std::size_t kMaxWrite = 1024;

    void push(std::string msg);
    // Moves the next batch out of the queue; empty when nothing is queued.
    std::string takeBatch();
    bool empty() const { return messages_.empty(); }
    std::size_t bytes() const { return bytes_; }
    void clear();

  private:
    std::deque<std::string> messages_;
    std::size_t bytes_ = 0;
};
