#pragma once

// Result codes of the registration steps (login probe, name-service lookup, description).
enum RegistrationResult : int {
    REGISTRATION_OK = 0,
    REGISTRATION_NO_ANSWER = 102,       // no record, no address, or no reply
    REGISTRATION_LOGIN_REFUSED = 103,
    REGISTRATION_NOT_SUPPORTED = 107,
    REGISTRATION_NAME_SERVICE = 108,    // the name-service lookup failed
    REGISTRATION_OTHER = 109,
};
