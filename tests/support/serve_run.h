// Test support: `selfparam serve` run as a user runs it, on a free port of
// 127.0.0.1, its output in files of a folder; stopped by a signal, and killed
// should it not stop, whether the test passes or fails.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"

// A bounded wait for a condition, looking every 10 ms.
template <class Condition>
bool WaitFor(Condition condition, int seconds = 20) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// A server of the tool's (UnitServer, HttpServer) serving from a thread of the test
// on a free port of 127.0.0.1 until Stop or the end of its scope, whatever the test did.
template <class Server>
class ServingThread {
public:
    ServingThread() = default;
    ServingThread(const ServingThread&) = delete;
    ServingThread& operator=(const ServingThread&) = delete;
    ~ServingThread() { Stop(); }

    // Binds the server and serves; a fatal failure when it cannot bind or serve.
    void Start(std::unique_ptr<Server> server) {
        Stop();
        m_served = false;
        m_server = std::move(server);
        m_port = m_server->Bind("127.0.0.1", 0);
        ASSERT_GT(m_port, 0);
        m_thread = std::thread([this] {
            m_server->Serve();
            m_served = true;
        });
        ASSERT_TRUE(WaitFor([this] { return m_server->IsServing(); }));
    }
    int Port() const { return m_port; }
    // Ends Serve, stopping again until it has ended (a stop that comes before it
    // began serving is lost); the seconds that took.
    double Stop() {
        if (!m_thread.joinable()) return 0;
        const auto start = std::chrono::steady_clock::now();
        WaitFor([this] {
            m_server->Stop();
            return m_served.load();
        });
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        m_thread.join();
        return seconds;
    }

private:
    std::unique_ptr<Server> m_server;
    int m_port = -1;
    std::thread m_thread;
    std::atomic<bool> m_served{false};
};

class ServeRun {
public:
    // Starts `selfparam serve ARGS --port 0` with its output in folder, and waits
    // (bounded) for the address it prints.
    ServeRun(const std::string& folder, const std::vector<std::string>& args)
        : m_out(folder + "/serve.out"), m_err(folder + "/serve.err") {
        std::vector<std::string> all = {SELFPARAM_TOOL, "serve"};
        all.insert(all.end(), args.begin(), args.end());
        all.push_back("--port");
        all.push_back("0");
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        m_pid = fork();
        if (m_pid == 0) {
            if (!freopen(m_out.c_str(), "w", stdout) || !freopen(m_err.c_str(), "w", stderr)) _exit(126);
            execv(SELFPARAM_TOOL, argv.data());
            _exit(127);
        }
        WaitFor([this] { return Printed().find("  (Ctrl-C stops)\n") != std::string::npos || Ended(); });
        const std::string printed = Printed();
        const size_t at = printed.find("open http://127.0.0.1:");
        if (at != std::string::npos) m_port = std::atoi(printed.c_str() + at + 22);
    }
    ~ServeRun() {
        Stop(SIGKILL);
        unlink(m_out.c_str());
        unlink(m_err.c_str());
    }
    ServeRun(const ServeRun&) = delete;
    ServeRun& operator=(const ServeRun&) = delete;

    int Port() const { return m_port; }  // 0 when no address was printed
    std::string Printed() const { return Contents(m_out); }
    std::string Errors() const { return Contents(m_err); }

    // Sends the signal and waits (bounded) for the end, killing it after that; the
    // exit status, or 128 + the signal that ended it.
    int Stop(int signal) {
        if (m_pid <= 0) return m_status;
        kill(m_pid, signal);
        int status = 0;
        if (!WaitFor([&] { return waitpid(m_pid, &status, WNOHANG) == m_pid; })) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &status, 0);
        }
        m_pid = -1;
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return m_status;
    }

private:
    bool Ended() {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) != m_pid) return false;
        m_pid = -1;
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
    }

    std::string m_out, m_err;
    pid_t m_pid = -1;
    int m_port = 0;
    int m_status = -1;
};
