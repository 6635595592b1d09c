#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace varnel {

/// A thread of its own for work that would hold up the loop: reading and decoding a game's files. It does one job at a
/// time, in the order given, and hands each job's follow-up back to the loop, which runs it on its own thread.
class Worker {
 public:
  using Task = std::function<void()>;

  /// `handBack` takes each job's follow-up, from the worker's thread.
  explicit Worker(std::function<void(Task)> handBack) : handBack_(std::move(handBack)) {}
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  /// Drops the jobs not yet begun, and halts the pictures' decoder, the one child that a job waits on, so that the job
  /// under way fails at once, and starts no other child however many pictures it had yet to decode; waits for it.
  ~Worker();

  /// `work` runs on the worker's thread and may touch nothing that the loop's thread uses; `then` is handed back after
  /// it, untouched, so that what it holds is used and let go on the loop's thread.
  void give(Task work, Task then);
  /// Drops the jobs not yet begun, with their follow-ups.
  void dropWaiting();
  /// Waits until every job given has been done and its follow-up handed back.
  void awaitIdle();

 private:
  struct Job {
    Task work;
    Task then;
  };

  void run();

  std::function<void(Task)> handBack_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  bool working_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace varnel
