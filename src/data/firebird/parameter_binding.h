#pragma once
// Positional parameter values as a statement's input message. Each value is
// sent as its own type (the engine converts it to the parameter's), except
// for blob parameters, whose contents are first written as a new blob.
#include <vector>

#include <firebird/Interface.h>

#include "base/variant.h"

namespace vestrana::fb {

// An input message: its metadata (released with it) and its bytes.
class InputMessage {
public:
    InputMessage(Firebird::IMessageMetadata* metadata, std::vector<unsigned char> buffer);
    InputMessage(InputMessage&& other) noexcept;
    ~InputMessage();
    InputMessage(const InputMessage&) = delete;
    InputMessage& operator=(const InputMessage&) = delete;
    InputMessage& operator=(InputMessage&&) = delete;

    Firebird::IMessageMetadata* metadata() const { return metadata_; }
    unsigned char* data() { return buffer_.data(); }

private:
    Firebird::IMessageMetadata* metadata_;
    std::vector<unsigned char> buffer_;
};

// The message for `params` on a statement whose parameters `declared`
// describes; a count that differs from the statement's fails.
InputMessage bindParameters(Firebird::IAttachment* attachment, Firebird::ITransaction* transaction,
                            Firebird::IMessageMetadata* declared, const std::vector<Variant>& params);

}  // namespace vestrana::fb
