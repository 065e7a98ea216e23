// The platform's exception classes. Every error the platform raises is one of these.
#pragma once

#include <exception>
#include <string>

// Carries an error message as a std::exception; the macro after it makes derived types that add
// only a distinct type, so a handler can select errors by class. EReadError and EWriteError derive
// from EStreamError, so catching that one takes both.
class Exception : public std::exception {
public:
    explicit Exception(std::string message)
        : FMessage(std::move(message))
    {
    }
    const std::string& Message() const { return FMessage; }
    void SetMessage(std::string message) { FMessage = std::move(message); }
    // The pointer leads into FMessage, so it is no longer valid after SetMessage or once the
    // exception is destroyed.
    const char* what() const noexcept override { return FMessage.c_str(); }

private:
    std::string FMessage;
};

#define WY_DECLARE_EXCEPTION(Name, Base)      \
    class Name : public Base {                \
    public:                                   \
        using Base::Base;                     \
    };

WY_DECLARE_EXCEPTION(EInvalidCast, Exception)
WY_DECLARE_EXCEPTION(EResNotFound, Exception)
WY_DECLARE_EXCEPTION(EInvalidGraphic, Exception)
WY_DECLARE_EXCEPTION(EInvalidOperation, Exception)
WY_DECLARE_EXCEPTION(EStreamError, Exception)
WY_DECLARE_EXCEPTION(EReadError, EStreamError)
WY_DECLARE_EXCEPTION(EWriteError, EStreamError)
WY_DECLARE_EXCEPTION(EConvertError, Exception)
WY_DECLARE_EXCEPTION(EComponentError, Exception)
WY_DECLARE_EXCEPTION(EOutOfResources, Exception)

#undef WY_DECLARE_EXCEPTION
