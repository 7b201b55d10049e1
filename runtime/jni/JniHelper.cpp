/*
 * Keeps one process-wide table of handlers, keyed by class, method and signature, and calls them
 * with string arguments. A caller first has getStaticMethodInfo copy the handler into a
 * MethodInfo, then passes that to callStaticVoidMethod, which checks the argument count against
 * the signature before running it. Changing the activity class rebuilds the table with only the
 * two default handlers, so handlers registered earlier are lost.
 */
#include "jni/JniHelper.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <stdexcept>
#include <tuple>

namespace floe {

namespace {

using MethodKey = std::tuple<std::string, std::string, std::string>;

// Reads three arguments without checking, relying on callStaticVoidMethod having matched the count
// to the three strings of SHARE_SIGNATURE.
void printShare(const std::vector<std::string>& args) {
    std::fprintf(stderr, "[activity] share\n  title: %s\n  subject: %s\n  text: %s\n", args[0].c_str(),
                 args[1].c_str(), args[2].c_str());
}

void printAnalytics(const std::vector<std::string>& args) {
    std::fprintf(stderr, "[activity] sendAnalytics: %s\n", args[0].c_str());
}

// One mutex guards both the table and the class name. It is not recursive, so a method holding it
// must not call another that locks it.
class Registry {
public:
    static Registry& get() {
        static Registry registry;
        return registry;
    }

    void set(const MethodKey& key, JniHelper::StaticVoidMethod method) {
        std::lock_guard lock(mMutex);
        mMethods[key] = std::move(method);
    }
    void erase(const MethodKey& key) {
        std::lock_guard lock(mMutex);
        mMethods.erase(key);
    }
    bool find(const MethodKey& key, JniHelper::StaticVoidMethod& out) {
        std::lock_guard lock(mMutex);
        auto it = mMethods.find(key);
        if (it == mMethods.end())
            return false;
        // The handler is copied out under the lock, so the caller can run it after the lock is
        // released, even if another thread replaces or erases the entry meanwhile.
        out = it->second;
        return true;
    }
    void reset() {
        std::lock_guard lock(mMutex);
        mMethods.clear();
        mMethods[{mActivityClass, JniHelper::SHARE_METHOD, JniHelper::SHARE_SIGNATURE}] = printShare;
        mMethods[{mActivityClass, JniHelper::SEND_ANALYTICS_METHOD, JniHelper::SEND_ANALYTICS_SIGNATURE}] =
            printAnalytics;
    }
    void setActivityClass(const std::string& className) {
        {
            // The inner block ends the lock before reset() takes the same mutex; holding it across
            // that call would deadlock.
            std::lock_guard lock(mMutex);
            mActivityClass = className;
        }
        reset();
    }
    std::string activityClass() {
        std::lock_guard lock(mMutex);
        return mActivityClass;
    }

private:
    // The members below have their initial values before this body runs, so reset() already finds
    // the neutral class name.
    Registry() { reset(); }
    std::mutex mMutex;
    // Until the program names its own: a neutral name, so the defaults answer somewhere.
    std::string mActivityClass = "floe/host/Activity";
    std::map<MethodKey, JniHelper::StaticVoidMethod> mMethods;
};

} // namespace

int JniHelper::countStringParameters(const std::string& signature) {
    static const std::string stringType = "Ljava/lang/String;";
    // The shortest accepted form is "()V", hence 3 characters, and it counts 0 parameters.
    if (signature.size() < 3 || signature.front() != '(' ||
        signature.compare(signature.size() - 2, 2, ")V") != 0)
        return -1;
    const std::string params = signature.substr(1, signature.size() - 3);
    int count = 0;
    // Walks the parameters one whole string type at a time, so any other type ends the count with
    // -1. "(Ljava/lang/String;)V" leaves 18 characters, exactly one type, and gives 1; "(I)V"
    // leaves "I" and gives -1.
    for (std::size_t at = 0; at < params.size(); at += stringType.size(), ++count) {
        if (params.compare(at, stringType.size(), stringType) != 0)
            return -1;
    }
    return count;
}

void JniHelper::registerStaticMethod(const std::string& className, const std::string& methodName,
                                     const std::string& signature, StaticVoidMethod method) {
    if (countStringParameters(signature) < 0)
        throw std::invalid_argument("JniHelper: only string parameters and a void result are bridged: " +
                                    signature);
    if (!method)
        throw std::invalid_argument("JniHelper: empty handler for " + className + "." + methodName);
    Registry::get().set({className, methodName, signature}, std::move(method));
}

void JniHelper::unregisterStaticMethod(const std::string& className, const std::string& methodName,
                                       const std::string& signature) {
    Registry::get().erase({className, methodName, signature});
}

void JniHelper::resetStaticMethods() {
    Registry::get().reset();
}

void JniHelper::setActivityClass(const std::string& className) {
    Registry::get().setActivityClass(className);
}

std::string JniHelper::activityClass() {
    return Registry::get().activityClass();
}

bool JniHelper::getStaticMethodInfo(MethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    // Checked first because building a std::string key from a null pointer is undefined.
    if (!className || !methodName || !signature)
        return false;
    StaticVoidMethod method;
    if (!Registry::get().find({className, methodName, signature}, method))
        return false;
    info = MethodInfo{className, methodName, signature, std::move(method)};
    return true;
}

void JniHelper::callStaticVoidMethod(const MethodInfo& info, const std::vector<std::string>& args) {
    const int expected = countStringParameters(info.signature);
    // A malformed signature gives -1, which no argument count equals, so a MethodInfo filled in by
    // hand with one is rejected here as well.
    if (!info.method || expected != static_cast<int>(args.size()))
        throw std::invalid_argument("JniHelper: " + info.className + "." + info.methodName + info.signature +
                                    " called with " + std::to_string(args.size()) + " arguments");
    info.method(args);
}

void* JniHelper::getEnv() {
    // Only the address matters: each thread has its own variable, so handles of live threads
    // differ. The handle is valid only until its thread ends.
    thread_local char attachedThread = 0;
    return &attachedThread;
}

void* JniHelper::getActivity() {
    static char activity = 0;
    return &activity;
}

} // namespace floe
