#pragma once
// The bridge to the static methods of the host activity.
//
// On a phone these are Java methods reached through JNI. On desktop the host registers a handler
// per method (class, name and signature, as JNI looks them up); a method nobody registered is "not
// found", exactly as a missing Java method would be. Only methods that take strings and return
// nothing are needed, so handlers receive their arguments as UTF-8 strings in call order.
//
// Thread-safe: analytics events are sent from worker threads too. Handlers run on the calling
// thread, outside the registry's lock, so a handler may itself call the bridge.

#include <functional>
#include <string>
#include <vector>

namespace floe {

class JniHelper {
public:
    using StaticVoidMethod = std::function<void(const std::vector<std::string>& args)>;

    // What a successful lookup found; hand it to callStaticVoidMethod.
    struct MethodInfo {
        std::string className;
        std::string methodName;
        std::string signature;
        StaticVoidMethod method;
    };

    // The two methods a host activity offers the application.
    static constexpr const char* SHARE_METHOD = "share";
    static constexpr const char* SHARE_SIGNATURE =
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    static constexpr const char* SEND_ANALYTICS_METHOD = "sendAnalytics";
    static constexpr const char* SEND_ANALYTICS_SIGNATURE = "(Ljava/lang/String;)V";

    // Registers (or replaces) the handler of a static method. The signature must take only
    // strings and return void; anything else throws std::invalid_argument.
    static void registerStaticMethod(const std::string& className, const std::string& methodName,
                                     const std::string& signature, StaticVoidMethod method);
    // Makes the method "not found".
    static void unregisterStaticMethod(const std::string& className, const std::string& methodName,
                                       const std::string& signature);
    // Back to the desktop defaults: "share" and "sendAnalytics" of the activity class write what
    // they receive to stderr.
    static void resetStaticMethods();

    // The class of the host activity, in JNI's slash form ("com/example/app/MainActivity"). The
    // application names it (on a phone it is the application's own package); the defaults above
    // answer under it. Setting it resets the registry, so the program sets it before anything
    // registers a method.
    static void setActivityClass(const std::string& className);
    static std::string activityClass();

    // False (and info untouched) when no such method exists.
    static bool getStaticMethodInfo(MethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    // Calls the method found by getStaticMethodInfo. The number of arguments must match the
    // signature (std::invalid_argument otherwise, and nothing is called).
    static void callStaticVoidMethod(const MethodInfo& info, const std::vector<std::string>& args);

    // The number of string parameters of a "(...)V" signature; -1 when it is not such a signature.
    static int countStringParameters(const std::string& signature);

    // Opaque handles for services that want the Java environment of the calling thread and the
    // activity. On desktop there is no virtual machine: the environment is a distinct non-null
    // handle per thread (the thread counts as attached) and the activity a fixed non-null handle.
    static void* getEnv();
    static void* getActivity();
};

} // namespace floe
