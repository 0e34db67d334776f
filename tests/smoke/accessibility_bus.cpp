/*
 * Reads a program's accessibility tree and events over AT-SPI through libatspi, holding every
 * returned object in an Accessible that drops its reference. Every wait goes through RunBusUntil,
 * which delivers the pending GLib messages before each check and polls every 20 milliseconds until
 * the deadline. HeardEvents registers one listener for each event type; its Record callback copies
 * each event into events_ and keeps a reference to the event's source in sources_, so the raw
 * pointers kept for comparison stay valid.
 */
#include "accessibility_bus.h"

#include <chrono>
#include <thread>

namespace screen_reader {

namespace {

// Deep enough for any control of the program's windows; a tree that loops
// ends here too.
constexpr int kDeepest = 12;

// Takes ownership of a string libatspi allocated, turning null into "" before freeing it.
std::string Taken(gchar* text) {
    std::string taken = text ? text : "";
    g_free(text);
    return taken;
}

// The root is borrowed; a match is returned with a reference of its own. The root is depth 0, so
// objects down to 12 levels below it are checked.
Accessible Find(AtspiAccessible& root, const std::string& role, const std::string& name,
                int depth) {
    if (RoleOf(root) == role && NameOf(root) == name) {
        return Accessible(static_cast<AtspiAccessible*>(g_object_ref(&root)));
    }
    if (depth == kDeepest) return nullptr;
    const gint count = atspi_accessible_get_child_count(&root, nullptr);
    for (gint index = 0; index < count; ++index) {
        // Each child's reference is dropped at the end of its iteration; a match keeps its own
        // reference.
        const Accessible child(atspi_accessible_get_child_at_index(&root, index, nullptr));
        if (!child) continue;
        if (Accessible found = Find(*child, role, name, depth + 1)) return found;
    }
    return nullptr;
}

}  // namespace

std::string NameOf(AtspiAccessible& object) {
    return Taken(atspi_accessible_get_name(&object, nullptr));
}

std::string RoleOf(AtspiAccessible& object) {
    return Taken(atspi_accessible_get_role_name(&object, nullptr));
}

bool HasState(AtspiAccessible& object, AtspiStateType state) {
    // The state set may be null; a set that was returned is released once it has been queried.
    AtspiStateSet* const states = atspi_accessible_get_state_set(&object);
    const bool has = states && atspi_state_set_contains(states, state);
    if (states) g_object_unref(states);
    return has;
}

std::vector<Accessible> RelationTargets(AtspiAccessible& object, AtspiRelationType kind) {
    std::vector<Accessible> targets;
    GArray* const relations = atspi_accessible_get_relation_set(&object, nullptr);
    if (!relations) return targets;
    for (guint index = 0; index < relations->len; ++index) {
        AtspiRelation* const relation = g_array_index(relations, AtspiRelation*, index);
        if (atspi_relation_get_relation_type(relation) == kind) {
            for (gint target = 0; target < atspi_relation_get_n_targets(relation); ++target) {
                // Each target becomes an Accessible that releases it.
                targets.emplace_back(atspi_relation_get_target(relation, target));
            }
        }
        // Each relation is released and the array is freed, whether or not it matched.
        g_object_unref(relation);
    }
    g_array_free(relations, TRUE);
    return targets;
}

bool RunBusUntil(const std::function<bool()>& condition, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Handles every pending message without blocking, so events and replies arrive before the
        // check.
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        // The condition is checked at least once, so a zero limit still gives one look.
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

Accessible WaitForApplication(pid_t process, std::chrono::seconds limit) {
    Accessible application;
    RunBusUntil(
        [&] {
            const Accessible desktop(atspi_get_desktop(0));
            const gint count = atspi_accessible_get_child_count(desktop.get(), nullptr);
            // Stops at the first desktop child whose process id matches.
            for (gint index = 0; index < count && !application; ++index) {
                Accessible child(
                    atspi_accessible_get_child_at_index(desktop.get(), index, nullptr));
                if (child &&
                    atspi_accessible_get_process_id(child.get(), nullptr) == guint(process))
                    application = std::move(child);
            }
            return application != nullptr;
        },
        limit);
    return application;
}

Accessible WaitForObject(AtspiAccessible& root, const std::string& role, const std::string& name,
                         std::chrono::seconds limit) {
    Accessible found;
    // The search starts again from the root on each poll, finding objects that were added since
    // the last one.
    RunBusUntil([&] { return (found = Find(root, role, name, 0)) != nullptr; }, limit);
    return found;
}

// Example: with known 1 and only the main window present, it waits until a second top-level object
// appears, then returns the last child.
Accessible WaitForWindow(AtspiAccessible& application, int known, std::chrono::seconds limit) {
    Accessible window;
    RunBusUntil(
        [&] {
            const gint count = atspi_accessible_get_child_count(&application, nullptr);
            if (count > known) {
                window.reset(atspi_accessible_get_child_at_index(&application, count - 1, nullptr));
            }
            return window != nullptr;
        },
        limit);
    return window;
}

HeardEvents::HeardEvents(const std::vector<std::string>& types)
    : types_(types), listener_(atspi_event_listener_new(&HeardEvents::Record, this, nullptr)) {
    for (const std::string& type : types_) {
        atspi_event_listener_register(listener_, type.c_str(), nullptr);
    }
}

// Deregistering before the unref stops callbacks into a destroyed object.
HeardEvents::~HeardEvents() {
    for (const std::string& type : types_) {
        atspi_event_listener_deregister(listener_, type.c_str(), nullptr);
    }
    g_object_unref(listener_);
}

void HeardEvents::Record(AtspiEvent* event, void* self) {
    auto& heard = *static_cast<HeardEvents*>(self);
    const GValue* const data = &event->any_data;
    // The text is empty unless the event's data holds a non-null string.
    const std::string text = G_VALUE_HOLDS_STRING(data) && g_value_get_string(data)
                                 ? g_value_get_string(data)
                                 : std::string();
    // The kept reference keeps the source alive, so its address cannot be reused by another object
    // while the list exists.
    heard.sources_.emplace_back(static_cast<AtspiAccessible*>(g_object_ref(event->source)));
    heard.events_.push_back({event->type, event->source, text});
    // The event is freed once its fields have been copied.
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

bool HeardEvents::WaitFor(const std::string& type, AtspiAccessible& source, const std::string& text,
                          std::chrono::seconds limit) {
    return RunBusUntil(
        [&] {
            // Events heard before the call count too.
            for (const Event& event : events_) {
                if (event.type == type && event.source == &source && event.text == text)
                    return true;
            }
            return false;
        },
        limit);
}

std::string HeardEvents::Listed() const {
    std::string listed;
    for (const Event& event : events_) {
        const std::string from = event.source ? RoleOf(*event.source) : "nothing";
        listed += event.type + " from a " + from + " \"" + event.text + "\"\n";
    }
    return listed.empty() ? "no event\n" : listed;
}

}  // namespace screen_reader
