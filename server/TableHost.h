#pragma once

#include <random>
#include <string>

class Logger;
class TableMember;
struct ServerConfig;
struct WireMessage;

// What a table needs of the server around it: the lobby, letting a person go back to it, and
// the account of dropped messages. The server is one; a test gives a scripted one.
class TableHost {
  public:
    virtual const ServerConfig& config() const = 0;
    virtual Logger& log() = 0;
    virtual std::mt19937_64& rng() = 0;
    // Sends a message to everyone in the lobby.
    virtual void sendLobby(const std::string& msg) = 0;
    // The person leaves the table without leaving the server.
    virtual void detach(TableMember& m) = 0;
    // A message the person may not send here: ignored, counted, logged with the reason.
    virtual void drop(TableMember& m, const WireMessage& msg, const char* why) = 0;

  protected:
    ~TableHost() = default;
};
