#pragma once

#include <cstdint>
#include <string_view>

namespace QARVO::Server {

// The base of every client service. The service registry calls Init once on each service after
// constructing them all; a refusal goes through ErrorLog, which tells no one: the player-facing
// refusals are toasts the services show themselves.
class BaseService {
public:
    virtual ~BaseService() = default;

    virtual void Init() {}

    // `errorCode` is an ErrorCode value, `text` names the refusing operation.
    void ErrorLog(int32_t errorCode, std::string_view text) const {
        static_cast<void>(errorCode);
        static_cast<void>(text);
    }
};

}  // namespace QARVO::Server
