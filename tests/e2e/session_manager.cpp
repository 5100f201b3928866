// SPDX-License-Identifier: MIT
// A small X session manager (XSMP, libSM) for the log-off test: it listens,
// prints the SESSION_MANAGER address on standard output, waits for one client
// to register and, once `begin` appears as a file, asks it to save itself
// for a shut-down with any interaction allowed, as a desktop's log-off does.
// It grants the interaction the client asks for and reports on standard
// output, one line each, what the client answered:
//   interact-request      the client asked to interact with the user
//   interact-done cancel  the client's interaction ended, refusing the
//                         shut-down ("cancel") or not ("continue")
//   save-done success     the client has saved itself ("success" or "failure")
// It stays, as a session manager does, until the client leaves or 60 s have
// passed: a client whose session manager vanishes ends itself.
//
// Usage: session_manager BEGIN_FILE
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <poll.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

SmsConn client = nullptr;
bool isRegistered = false;
bool isDone = false;

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

Status registerClient(SmsConn connection, SmPointer, char *previousId)
{
    std::free(previousId);
    SmsRegisterClientReply(connection, SmsGenerateClientID(connection));
    isRegistered = true;
    return 1;
}
void interactRequest(SmsConn connection, SmPointer, int)
{
    say("interact-request");
    SmsInteract(connection);
}
void interactDone(SmsConn, SmPointer, Bool cancelShutdown)
{
    say(cancelShutdown ? "interact-done cancel" : "interact-done continue");
}
void saveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
void saveYourselfPhase2Request(SmsConn connection, SmPointer) { SmsSaveYourselfPhase2(connection); }
void saveYourselfDone(SmsConn, SmPointer, Bool success)
{
    say(success ? "save-done success" : "save-done failure");
}
void closeConnection(SmsConn, SmPointer, int count, char **reasons)
{
    SmFreeReasons(count, reasons);
    isDone = true;
}
void setProperties(SmsConn, SmPointer, int count, SmProp **properties)
{
    for (int i = 0; i < count; ++i)
        SmFreeProperty(properties[i]);
    std::free(properties);
}
void deleteProperties(SmsConn, SmPointer, int count, char **names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}
void getProperties(SmsConn connection, SmPointer) { SmsReturnProperties(connection, 0, nullptr); }

Status newClient(
    SmsConn connection, SmPointer, unsigned long *mask, SmsCallbacks *callbacks, char **)
{
    client = connection;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
        | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask
        | SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask
        | SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    callbacks->register_client.callback = registerClient;
    callbacks->interact_request.callback = interactRequest;
    callbacks->interact_done.callback = interactDone;
    callbacks->save_yourself_request.callback = saveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = saveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = saveYourselfDone;
    callbacks->close_connection.callback = closeConnection;
    callbacks->set_properties.callback = setProperties;
    callbacks->delete_properties.callback = deleteProperties;
    callbacks->get_properties.callback = getProperties;
    return 1;
}

// Every local client may connect: the test's display is its own.
Bool anyHost(char *) { return True; }

bool exists(const char *path)
{
    struct stat info;
    return stat(path, &info) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: session_manager BEGIN_FILE\n");
        return 2;
    }
    char error[256] = {};
    if (!SmsInitialize("rozvinka-test", "1.0", newClient, nullptr, anyHost, sizeof error, error)) {
        std::fprintf(stderr, "session_manager: %s\n", error);
        return 1;
    }
    int count = 0;
    IceListenObj *listeners = nullptr;
    if (!IceListenForConnections(&count, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "session_manager: %s\n", error);
        return 1;
    }
    for (int i = 0; i < count; ++i)
        IceSetHostBasedAuthProc(listeners[i], anyHost);
    // Only the local transports are named: clients on this machine alone.
    std::string address;
    for (int i = 0; i < count; ++i) {
        char *id = IceGetListenConnectionString(listeners[i]);
        if (std::strncmp(id, "local/", 6) == 0 || std::strncmp(id, "unix/", 5) == 0)
            address += (address.empty() ? "" : ",") + std::string(id);
        std::free(id);
    }
    say(address.c_str());

    std::vector<IceConn> connections;
    bool isAsked = false;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!isDone && std::chrono::steady_clock::now() < giveUp) {
        std::vector<pollfd> watched;
        for (int i = 0; i < count; ++i)
            watched.push_back({ IceGetListenConnectionNumber(listeners[i]), POLLIN, 0 });
        for (IceConn connection : connections)
            watched.push_back({ IceConnectionNumber(connection), POLLIN, 0 });
        poll(watched.data(), watched.size(), 50);
        for (int i = 0; i < count; ++i) {
            if (!(watched[i].revents & POLLIN))
                continue;
            IceAcceptStatus status;
            IceConn connection = IceAcceptConnection(listeners[i], &status);
            if (!connection)
                continue;
            IceConnectStatus state;
            while ((state = IceConnectionStatus(connection)) == IceConnectPending)
                IceProcessMessages(connection, nullptr, nullptr);
            if (state == IceConnectAccepted)
                connections.push_back(connection);
            else
                IceCloseConnection(connection);
        }
        for (std::size_t i = 0; i < connections.size(); ++i) {
            if (watched[count + i].revents & (POLLIN | POLLHUP))
                if (IceProcessMessages(connections[i], nullptr, nullptr)
                    == IceProcessMessagesIOError)
                    isDone = true;
        }
        if (isRegistered && !isAsked && exists(argv[1])) {
            isAsked = true;
            SmsSaveYourself(client, SmSaveBoth, True, SmInteractStyleAny, False);
        }
    }
    return isDone ? 0 : 1;
}
