#pragma once
// Records the text of every statement any new connection runs, through SQLite's trace hook. The
// hook is installed on every connection opened while a QueryTrace exists.

#include <functional>
#include <mutex>
#include <sqlite3.h>
#include <string>
#include <utility>
#include <vector>

namespace testenv {

class QueryTrace {
public:
    QueryTrace() {
        active() = this;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&QueryTrace::install));
    }
    ~QueryTrace() {
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&QueryTrace::install));
        active() = nullptr;
    }
    QueryTrace(const QueryTrace&) = delete;
    QueryTrace& operator=(const QueryTrace&) = delete;

    // Also called with each text as it runs (on the thread that runs it).
    void onStatement(std::function<void(const std::string&)> observer) {
        std::lock_guard lock(mMutex);
        mObserver = std::move(observer);
    }

    std::vector<std::string> take() {
        std::lock_guard lock(mMutex);
        return std::exchange(mTexts, {});
    }

private:
    static QueryTrace*& active() {
        static QueryTrace* trace = nullptr;
        return trace;
    }
    static int install(sqlite3* db, const char**, const void*) {
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &QueryTrace::onStatement, nullptr);
        return SQLITE_OK;
    }
    static int onStatement(unsigned, void*, void* stmt, void* text) {
        if (QueryTrace* trace = active()) {
            (void)stmt;
            std::function<void(const std::string&)> observer;
            {
                std::lock_guard lock(trace->mMutex);
                trace->mTexts.emplace_back(static_cast<const char*>(text));
                observer = trace->mObserver;
            }
            if (observer)
                observer(static_cast<const char*>(text));
        }
        return 0;
    }

    std::mutex mMutex;
    std::vector<std::string> mTexts;
    std::function<void(const std::string&)> mObserver;
};

} // namespace testenv
