// TEvent: an event property, a closure of an object and one of its methods. A form description
// binds events by the method's name, which the closure keeps so that it can be written back.
#pragma once

#include <functional>
#include <string>
#include <utility>

class TObject;

template<typename Signature>
class TEvent;

template<typename R, typename... Args>
class TEvent<R(Args...)> {
public:
    TEvent() = default;
    TEvent(std::nullptr_t) { }
    // A method of an object: TEvent(form, &TForm2::BtnClick).
    template<typename C, typename M>
    TEvent(C* object, M method, std::string methodName = {})
        : FData(object)
        , FCode([object, method](Args... args) -> R { return (object->*method)(std::forward<Args>(args)...); })
        , FMethodName(std::move(methodName))
    {
    }
    // Any callable (tests and code-built forms).
    template<typename F, typename = std::enable_if_t<std::is_invocable_r_v<R, F, Args...>>>
    TEvent(F f)
        : FCode(std::move(f))
    {
    }

    explicit operator bool() const { return bool(FCode); }
    R operator()(Args... args) const { return FCode(std::forward<Args>(args)...); }

    void* Data() const { return FData; }
    const std::string& MethodName() const { return FMethodName; }

private:
    void* FData = nullptr;
    std::function<R(Args...)> FCode;
    std::string FMethodName;
};

using TNotifyEvent = TEvent<void(TObject* Sender)>;
