#include "platform/host/worker.h"

#include <optional>

#include "platform/io/decoder_process.h"

namespace varnel {

Worker::~Worker() {
  std::deque<Job> dropped;
  std::optional<DecoderProcess::Halt> halt;  // Until the job under way has ended.
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    dropped.swap(jobs_);
    if (DecoderProcess* child = Decoders::ofProcess().decoderOf(DecoderRole::Pictures); child && working_) {
      halt.emplace(*child);
    }
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void Worker::give(Task work, Task then) {
  {
    const std::lock_guard lock(mutex_);
    jobs_.push_back({std::move(work), std::move(then)});
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  changed_.notify_all();
}

void Worker::dropWaiting() {
  std::deque<Job> dropped;
  {
    const std::lock_guard lock(mutex_);
    dropped.swap(jobs_);
  }
  changed_.notify_all();
}

void Worker::awaitIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return jobs_.empty() && !working_; });
}

void Worker::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    working_ = true;
    lock.unlock();
    job.work();          // Gives what it makes, or what went wrong, to its follow-up: it throws nothing.
    job.work = nullptr;  // What it held goes here; what the follow-up holds goes on the loop's thread.
    handBack_(std::move(job.then));
    lock.lock();
    working_ = false;
    changed_.notify_all();
  }
}

}  // namespace varnel
