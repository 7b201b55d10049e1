/*
 * Turns the exception being handled into one English line by rethrowing it and letting typed
 * handlers sort it. Standard exceptions give their dynamic type and message, integers and texts
 * give their value, and the rest give at most a type name. The type names pass through one
 * demangling helper.
 */
#include "engine/core/ExceptionText.h"

#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <memory>
#include <typeinfo>

namespace floe {

namespace {

std::string readableTypeName(const char* mangled) {
    if (!mangled)
        return "an unknown type";
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. On failure the
    // mangled name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : mangled;
}

} // namespace

std::string describeCurrentException() {
    const std::exception_ptr current = std::current_exception();
    if (!current)
        return "no exception";
    try {
        std::rethrow_exception(current);
    } catch (const std::exception& e) {
        // The dynamic type says more than what() alone ("map::at" is an out_of_range).
        return readableTypeName(typeid(e).name()) + ": " + e.what();
    } catch (int value) {
        return "the integer " + std::to_string(value);
    } catch (long value) {
        return "the integer " + std::to_string(value);
    } catch (const char* text) {
        return text ? std::string("the text \"") + text + "\"" : "a null text";
    } catch (const std::string& text) {
        return "the text \"" + text + "\"";
    } catch (...) {
#ifdef __EMSCRIPTEN__
        // The browser build's exceptions carry no type information this could read.
        return "an exception of an unknown type";
#else
        // A foreign exception can have no type_info, so the null is passed on as an unknown type.
        const std::type_info* type = abi::__cxa_current_exception_type();
        return "an exception of type " + readableTypeName(type ? type->name() : nullptr);
#endif
    }
}

} // namespace floe
