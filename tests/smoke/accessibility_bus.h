#pragma once

// What a screen reader reads of a program on the accessibility bus (AT-SPI),
// read through the library screen readers use. Every wait is bounded: it
// returns what it found, or nothing once its time is up.

#include <atspi/atspi.h>
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace screen_reader {

struct Unref {
    void operator()(void* object) const {
        if (object) g_object_unref(object);
    }
};
using Accessible = std::unique_ptr<AtspiAccessible, Unref>;

std::string NameOf(AtspiAccessible& object);
// The role as a screen reader says it: "combo box", "label", "text"…
std::string RoleOf(AtspiAccessible& object);
bool HasState(AtspiAccessible& object, AtspiStateType state);
// The objects that the object's relation of this kind leads to.
std::vector<Accessible> RelationTargets(AtspiAccessible& object, AtspiRelationType kind);

// Runs the bus's messages until the condition holds or the time is up;
// whether it held.
bool RunBusUntil(const std::function<bool()>& condition, std::chrono::seconds limit);

// The application of that process, once it has come onto the bus.
Accessible WaitForApplication(pid_t process, std::chrono::seconds limit);
// The first object of that role and name at or below `root`, depth first,
// once it is there.
Accessible WaitForObject(AtspiAccessible& root, const std::string& role, const std::string& name,
                         std::chrono::seconds limit);
// The window of the application that the program opened last, once there
// are more than `known`.
Accessible WaitForWindow(AtspiAccessible& application, int known, std::chrono::seconds limit);

// The events of the kinds given, from construction on, in the order heard.
// Registered before the program starts, they are sent from its first moment.
class HeardEvents {
  public:
    struct Event {
        std::string type;
        AtspiAccessible* source;  // compare only: the bus keeps one object per path
        std::string text;         // the event's text, where it carries one
    };

    explicit HeardEvents(const std::vector<std::string>& types);
    ~HeardEvents();
    HeardEvents(const HeardEvents&) = delete;
    HeardEvents& operator=(const HeardEvents&) = delete;

    // Whether an event of the type from that source, carrying that text, has
    // come, waiting for it up to the limit.
    bool WaitFor(const std::string& type, AtspiAccessible& source, const std::string& text,
                 std::chrono::seconds limit);
    // The events heard so far, one a line, for a failure's message.
    std::string Listed() const;

  private:
    static void Record(AtspiEvent* event, void* self);

    std::vector<std::string> types_;
    AtspiEventListener* listener_;
    std::vector<Event> events_;
    std::vector<Accessible> sources_;
};

}  // namespace screen_reader
