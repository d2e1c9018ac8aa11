#pragma once

// Connection kind of a front object: kinds 1 and 2 are the HTTP CGI connection, 10 the ONVIF one.
enum PIVORA_VERSION : int {
    PIVORA_V1 = 1,
    PIVORA_V2 = 2,
    PIVORA_ONVIF = 10,
};
