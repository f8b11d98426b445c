#pragma once

#include <string>
#include <string_view>

class Table;

enum class SessionState { New, LoggedIn, Lobby, AtTable, Detached, Closing };
enum class Role { None, Host, Pending, Seated, Requester, Accepted };

// What a table sees of one of its people: where the person stands, and the one way to reach
// them. A connection is one; a test seats scripted ones.
class TableMember {
  public:
    // Queues one whole message for this person.
    virtual void send(std::string_view msg) = 0;

    std::string account; // set from the accepted login
    SessionState state = SessionState::New;
    Table* table = nullptr;
    Role role = Role::None;
    int seat = 0;
    int dealt = 0; // cards sent to this seated client since its last first-player message

  protected:
    TableMember() = default;
    ~TableMember() = default;
    TableMember(const TableMember&) = default;
    TableMember& operator=(const TableMember&) = default;
};
