#pragma once

#include <asio.hpp>

class IOService;

// The Asio objects of one connection, bound to the library's shared service.
// Completion handlers of the connection run through the strand, one at a time.
struct IO_CONTEXT {
    IO_CONTEXT(asio::io_context& context, IOService* service)
        : strand(asio::make_strand(context)), resolver(context), socket(context), pService(service) {}

    asio::strand<asio::io_context::executor_type> strand;
    asio::ip::tcp::resolver resolver;
    asio::ip::tcp::socket socket;
    IOService* pService;
};
