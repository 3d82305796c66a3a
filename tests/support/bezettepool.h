#pragma once
// Keeps every thread of Qt's global pool busy while it lives, for tests of
// what the calling thread does when no pool thread is free.
#include <QThreadPool>

#include <semaphore>

namespace ab::proef {

class BezettePool {
public:
    BezettePool()
    {
        QThreadPool *pool = QThreadPool::globalInstance();
        n_ = pool->maxThreadCount();
        for (int i = 0; i < n_; ++i)
            pool->start([this] {
                gestart_.release();
                los_.acquire();
            });
        for (int i = 0; i < n_; ++i)
            gestart_.acquire();
    }
    ~BezettePool()
    {
        los_.release(n_);
        QThreadPool::globalInstance()->waitForDone();
    }
    BezettePool(const BezettePool &) = delete;
    BezettePool &operator=(const BezettePool &) = delete;

private:
    int n_ = 0;
    std::counting_semaphore<> gestart_{0}, los_{0};
};

} // namespace ab::proef
