// selfparam serve: a local web server with a page to browse the unit library,
// place a unit at sizes typed or dragged, and see it drawn with its cut list.
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "commands/command_options.h"
#include "commands/commands.h"
#include "frame/platform/message_box.h"
#include "serve/api_request.h"
#include "serve/http_server.h"
#include "serve/unit_server.h"
#include "store/unit_store.h"
#include "text/tool_error.h"
#include "text/tool_files.h"
#include "text/tool_text.h"

namespace {

// The store options are those of the library commands.
struct ServeOptions {
    StoreChoice store;
    int port = 8080;
    std::string bind = "127.0.0.1";
};

std::string Address(const std::string& host, int port) {
    const bool v6 = host.find(':') != std::string::npos;
    return "http://" + (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port) + "/";
}

// Ctrl-C and SIGTERM stop the server: the signals are taken by one thread that
// waits for them (the server's threads never see them) and stops the server,
// again until it has stopped, since a stop before it began serving is lost.
class StopOnSignal {
public:
    explicit StopOnSignal(UnitServer& server) : m_server(server) {
        sigemptyset(&m_signals);
        sigaddset(&m_signals, SIGINT);
        sigaddset(&m_signals, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &m_signals, &m_previous);
    }
    ~StopOnSignal() {
        if (m_waiter.joinable()) {
            m_served = true;
            pthread_kill(m_waiter.native_handle(),
                         SIGTERM);  // wakes the waiter when no signal came
            m_waiter.join();
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    // Call before the server's threads start, so they inherit the blocked signals.
    void Start() {
        m_waiter = std::thread([this] {
            int signal = 0;
            sigwait(&m_signals, &signal);
            while (!m_served) {
                m_server.Stop();
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }

private:
    UnitServer& m_server;
    sigset_t m_signals, m_previous;
    std::thread m_waiter;
    std::atomic<bool> m_served{false};
};

int RunServe(const ServeOptions& options) {
    // The store the server reads, through the helpers every library command uses.
    const ServedLibrary library = ServeStore(LoadUnitStore(options.store));
    // A formula that fails while a unit is placed is one of the check's findings,
    // which the page shows; it is no message for the server's terminal.
    const ScopedMessageBoxHandler silent(ScopedMessageBoxHandler::Silent());

    UnitServer server(library);
    StopOnSignal stop(server);
    const int port = server.Bind(options.bind, options.port);
    if (port < 0)
        throw Failure("cannot listen on " + options.bind + " port " + std::to_string(options.port));
    std::string text = "selfparam serve: " + library.store.path + " (" +
                       Counted(library.store.library.m_arrParamUnit.size(), "unit") +
                       "), read only\n" + "open " + Address(options.bind, port) +
                       "  (Ctrl-C stops)\n";
    if (!IsLoopbackName(options.bind))
        text += "note: bound to " + options.bind +
                ", the library can be read by anyone who reaches it\n";
    PrintOut(text);
    stop.Start();
    if (!server.Serve()) throw Failure("the server stopped with an error");
    std::fprintf(stderr, "selfparam serve: stopped\n");
    return 0;
}

}  // namespace

void AddServeCommand(CLI::App& tool, int& status) {
    CLI::App* serve = tool.add_subcommand(
        "serve", "a local web page to browse, place and draw the library's units");
    auto options = std::make_shared<ServeOptions>();
    AddStoreOptions(*serve, options->store);
    AddCodePageOption(*serve);
    serve->add_option("--port", options->port, "the port to listen on (0: a free one, printed)")
        ->check(CLI::Range(0, 65535))
        ->type_name("N")
        ->capture_default_str();
    serve
        ->add_option("--bind", options->bind,
                     "the address to listen on: numeric IPv4 or IPv6 (0.0.0.0 or :: for every "
                     "interface), or localhost")
        ->type_name("ADDRESS")
        ->capture_default_str()
        ->check([](const std::string& address) {
            return IsBindAddress(address)
                       ? std::string()
                       : "'" + address + "' is no address (such as 127.0.0.1, ::1 or 0.0.0.0)";
        });
    serve->footer(
        "Loads the unit library once (the store lib list reads: the data folder's, or\n"
        "the server's with --db; a password in CONNECTION is never shown) and\n"
        "serves a page that lists its units, draws the chosen one at the sizes typed or\n"
        "dragged, with its cut list and the library check, and the JSON API the page\n"
        "uses:\n"
        "  GET /api/units                          the units and their parameters\n"
        "  GET /api/units/NAME?size=W,D,H&extra=V1,...&P=V   the unit placed (unit show --json)\n"
        "  GET /api/units/NAME/cutlist             its cut list (unit cutlist --json)\n"
        "  GET /api/units/NAME/cutlist.csv         the same as CSV\n"
        "  GET /api/units/NAME/drawing.svg         its drawing (unit draw)\n"
        "  GET /api/check                          the check's findings (lib check --json)\n"
        "NAME is FOLDER/NAME (its \"/\" as %2F) or the unit's name alone, in UTF-8,\n"
        "percent-encoded, matched without regard to case; P=V sets a parameter by its\n"
        "name, as --set does. HEAD gives a GET's headers; a job answer takes POST, any\n"
        "other method is 405. A bad request gets a 4xx status and {\"error\": \"...\"}; a\n"
        "unit that does not place cleanly gets 422 and its findings ({\"error\": \"...\",\n"
        "\"findings\": [...]}) unless the query holds allow-failing. Every request is\n"
        "bounded: a request line of 8 KiB, a head of 32 KiB and 100 lines, a job of\n"
        "1 MiB and no other body, 10 s for its head; an idle connection closes after 5 s,\n"
        "and a stop ends within 0.5 s whatever clients do (docs/serve-limits.md lists\n"
        "every bound). The server never writes the library; changes to it show after a\n"
        "restart. It listens on 127.0.0.1 unless --bind says otherwise (on the loopback\n"
        "it answers only requests for localhost or 127.0.0.1), prints the address to\n"
        "open, and stops on Ctrl-C (SIGINT) or SIGTERM.\n"
        "Exit status: 0 when stopped so, 1 when the library does not load (or the\n"
        "server cannot be reached) or the port cannot be had, 2 for a usage error.");
    serve->callback([options, &status] { status = RunServe(*options); });
}
