/*
 * Turns macros between library records, JSON objects and the keyboard's byte streams, and checks
 * and places a file's macros before any library changes. Reading goes readMacroFile,
 * readMacroList, readMacro, then eventCode and appendEvent. Each adds problems with JSON paths to
 * one shared list instead of stopping at the first. Each reader notes the list's size at its start
 * and returns nothing if it grew, so a returned value means every check passed. readMacroList then
 * gives every macro a record and a name, and addImportedMacros writes only the non-reused ones,
 * index by index with the placements.
 */
#include "exchange/MacroFile.h"

#include <algorithm>
#include <map>

#include "common/Utf16.h"
#include "exchange/MacroJsonText.h"
#include "exchange/ProblemTexts.h"
#include "keycodes/KeyCodeTable.h"
#include "keys/KeyAssignmentText.h"

namespace tarnholt::exchange {

namespace {

struct MouseButton {
    std::uint8_t code;
    std::string_view word;
};
// The one table of mouse words: writing finds a word by code, reading finds a code by word, and
// mouseWords lists the words for messages.
constexpr MouseButton kMouseButtons[] = {
    {macro_event::kMouseLeft, "left"},
    {macro_event::kMouseRight, "right"},
    {macro_event::kMouseMiddle, "middle"},
};

// Quotes each word and joins them with ", ", giving "left", "right", "middle" for the table as it
// stands.
std::string mouseWords() {
    std::string words;
    for (const MouseButton& button : kMouseButtons)
        words += (words.empty() ? "\"" : ", \"") + std::string(button.word) + "\"";
    return words;
}

// Appends one event to both streams; false when it does not fit.
bool appendEvent(MacroStreams& streams, std::size_t& end, std::uint8_t code, bool release, std::uint16_t delay) {
    // Only size 4 gets the two delay bytes below; any other size writes just the head and key
    // bytes.
    const std::size_t size = eventSize(delay);
    // Checked before any write, so a refused event leaves both streams and end unchanged.
    if (end + size > macro_layout::kStreamSize) return false;
    const std::uint8_t head = eventHead(release, delay);
    const std::uint8_t usage = usageOf(code);
    streams.device[end] = head;
    streams.display[end] = head;
    streams.device[end + 1] = usage;
    // The device stream gets the usage from usageOf while the display stream keeps the code
    // itself; both share the head byte.
    streams.display[end + 1] = code;
    if (size == 4) {
        // The delay goes high byte first: 300 ms gives 0x01 then 0x2C.
        streams.device[end + 2] = streams.display[end + 2] = static_cast<std::uint8_t>(delay >> 8);
        streams.device[end + 3] = streams.display[end + 3] = static_cast<std::uint8_t>(delay & 0xFF);
    }
    end += size;
    return true;
}

// The bytes the events need, counted on although they do not fit, for the message.
std::size_t neededBytes(const Json& events) {
    std::size_t bytes = 0;
    for (const Json& event : events) {
        // Two bytes for every object that is not a delay, counted even when its key or "down" is
        // wrong.
        if (!event.is_object() || event.contains("delay_ms")) continue;
        bytes += 2;
    }
    // Two more for each delay of at least kLongDelay; the last element is skipped since a delay
    // there belongs to no event.
    for (std::size_t i = 0; i + 1 < events.size(); ++i) {
        const Json& event = events[i];
        if (event.is_object() && event.contains("delay_ms") && event["delay_ms"].is_number_integer() &&
            event["delay_ms"].get<long long>() >= macro_event::kLongDelay)
            bytes += 2;
    }
    return bytes;
}

std::optional<std::uint8_t> eventCode(const Json& event, const std::string& path, Problems& problems) {
    // The caller has ensured that exactly one of "key", "mouse" and "delay_ms" is present and that
    // this is no delay, so without "key" the event is a mouse event.
    if (event.contains("key")) {
        const auto name = textValue(event["key"], memberPath(path, "key"), problems);
        if (!name) return std::nullopt;
        const auto code = codeNamed(*name);
        if (!code) {
            problems.push_back({memberPath(path, "key"), code.message()});
            return std::nullopt;
        }
        return *code;
    }
    const auto word = textValue(event["mouse"], memberPath(path, "mouse"), problems);
    if (!word) return std::nullopt;
    for (const MouseButton& button : kMouseButtons)
        if (*word == button.word) return button.code;
    // Lists the known words so the message tells what would be accepted.
    problems.push_back({memberPath(path, "mouse"), {problem_texts::kUnknownMouseButton, {*word, mouseWords()}}});
    return std::nullopt;
}

}  // namespace

MacroDefinition MacroDefinition::of(const MacroRecord& record) {
    return {record.name(), record.loopCount(), MacroStreams::of(record)};
}

MacroRecord MacroDefinition::record(const std::string& recordName) const {
    MacroRecord record;
    record.setName(recordName);
    record.setLoopCount(loops);
    // Streams are stored first; the events are then decoded from those streams to decide the flag.
    streams.storeInto(record);
    const auto events = macroEvents(streams);
    // Only the flag is added: one event with a 50 ms delay sets kFlagRecordDelays, while all
    // kNoDelay leaves the flags as they were.
    if (std::ranges::any_of(events, [](const MacroEvent& e) { return e.delay != macro_event::kNoDelay; }))
        record.flags() |= macro_layout::kFlagRecordDelays;
    return record;
}

bool MacroDefinition::sameMacroAs(const MacroRecord& record) const {
    // The name is not compared, so a record of another name with the same loops and streams also
    // counts as the same macro.
    return record.loopCount() == loops && MacroStreams::of(record) == streams;
}

Json macroJson(const MacroDefinition& macro) {
    Json events = Json::array();
    for (const MacroEvent& event : macroEvents(macro.streams)) {
        // A delay becomes its own {"delay_ms": N} element before the event it belongs to, the form
        // readMacro joins back onto the next event.
        if (event.delay != macro_event::kNoDelay) events.push_back({{"delay_ms", event.delay}});
        // Mouse codes take precedence; any other display code is written as a key name.
        const auto mouse = std::ranges::find(kMouseButtons, event.displayKey, &MouseButton::code);
        Json item = Json::object();
        if (mouse != std::end(kMouseButtons))
            item["mouse"] = mouse->word;
        else
            item["key"] = keyNameText(event.displayKey);
        // "down" is the opposite of the release bit: a press writes true.
        item["down"] = !event.release;
        events.push_back(std::move(item));
    }
    Json json = Json::object();
    json["name"] = macro.name;
    json["loops"] = macro.loops;
    json["events"] = std::move(events);
    return json;
}

std::optional<MacroDefinition> readMacro(const Json& value, const std::string& path, Problems& problems) {
    if (!isObject(value, path, problems)) return std::nullopt;
    // Only problems added from here on decide the result at the end; earlier ones in the shared
    // list do not.
    const std::size_t before = problems.size();
    checkMembers(value, path, {"name", "loops", "events"}, problems);
    MacroDefinition macro;

    const std::string namePath = memberPath(path, "name");
    if (!value.contains("name")) {
        problems.push_back({namePath, problem_texts::kMissing});
    } else if (const auto name = textValue(value["name"], namePath, problems)) {
        // The name checks are exclusive, so only the first failing one is reported; the length
        // counts UTF-16 units, not bytes.
        if (name->empty())
            problems.push_back({namePath, problem_texts::kNameEmpty});
        else if (name->find('\0') != std::string::npos)
            problems.push_back({namePath, problem_texts::kNameHoldsNul});
        else if (utf8ToUtf16(*name).size() > macro_layout::kMaxNameUnits)
            problems.push_back(
                {namePath, {problem_texts::kNameTooLong, {std::to_string(macro_layout::kMaxNameUnits)}}});
        // Kept even after a problem, but then discarded by the final size check.
        macro.name = *name;
    }
    // An absent "loops" leaves the default of 1; a value outside 0..kMaxLoopCount is a problem.
    if (value.contains("loops")) {
        if (const auto loops = wholeNumber(value["loops"], memberPath(path, "loops"), 0, kMaxLoopCount, problems))
            macro.loops = static_cast<std::uint16_t>(*loops);
    }

    const std::string eventsPath = memberPath(path, "events");
    if (!value.contains("events")) {
        problems.push_back({eventsPath, problem_texts::kEventsMissing});
    } else if (const Json& events = value["events"]; isArray(events, eventsPath, problems)) {
        // end is the next free byte in the streams; fits turns false at the first event that does
        // not fit, after which nothing more is appended but every later event is still checked;
        // delay holds a delay waiting for its event.
        std::size_t end = 0;
        bool fits = true;
        std::optional<std::uint16_t> delay;
        for (std::size_t i = 0; i < events.size(); ++i) {
            const Json& event = events[i];
            const std::string at = elementPath(eventsPath, i);
            if (!isObject(event, at, problems)) continue;
            const bool isDelay = event.contains("delay_ms");
            // An object must hold exactly one of the three kinds; {"key": "Q", "mouse": "left"}
            // counts 2 and is refused.
            const int kinds = (isDelay ? 1 : 0) + (event.contains("key") ? 1 : 0) + (event.contains("mouse") ? 1 : 0);
            if (kinds != 1) {
                problems.push_back({at, {problem_texts::kNotAnEvent,
                                         {"{\"key\": NAME, \"down\": true|false}, {\"mouse\": " + mouseWords() +
                                          ", \"down\": true|false}, {\"delay_ms\": N}"}}});
                continue;
            }
            if (isDelay) {
                checkMembers(event, at, {"delay_ms"}, problems);
                // A delay still waiting means an earlier delay has had no key or mouse event after
                // it yet.
                if (delay) problems.push_back({at, problem_texts::kTwoDelays});
                if (i + 1 == events.size()) problems.push_back({at, problem_texts::kDelayAtEnd});
                if (const auto ms = wholeNumber(event["delay_ms"], memberPath(at, "delay_ms"), 0,
                                                macro_event::kMaxDelay, problems))
                    delay = static_cast<std::uint16_t>(*ms);
                else
                    delay = macro_event::kNoDelay;
                continue;
            }
            // Only the event's own kind and "down" are allowed members.
            checkMembers(event, at, {event.contains("key") ? "key" : "mouse", "down"}, problems);
            const auto code = eventCode(event, at, problems);
            std::optional<bool> down;
            if (!event.contains("down"))
                problems.push_back({memberPath(at, "down"), problem_texts::kDownMissing});
            else
                down = truthValue(event["down"], memberPath(at, "down"), problems);
            // Appended only when the code and "down" are both good and nothing has overflowed yet;
            // release is the opposite of down.
            if (code && down && fits)
                fits = appendEvent(macro.streams, end, *code, !*down, delay.value_or(macro_event::kNoDelay));
            // The waiting delay is used up by this event even when the event itself was refused.
            delay.reset();
        }
        // The message gives the whole need from neededBytes, not just the bytes up to the
        // overflow.
        if (!fits)
            problems.push_back({eventsPath, {problem_texts::kEventsTooLong,
                                             {std::to_string(neededBytes(events)),
                                              std::to_string(macro_layout::kStreamSize)}}});
    }
    if (problems.size() != before) return std::nullopt;
    return macro;
}

std::optional<MacroImport> readMacroList(const Json* list, const std::string& path, const MacroLibrary& library,
                                         Problems& problems) {
    MacroImport import;
    // An absent list means a file without macros: an empty import, with no problem.
    if (list == nullptr) return import;
    if (!isArray(*list, path, problems)) return std::nullopt;
    const std::size_t before = problems.size();
    // Maps each name to the index of the first macro holding it; a later macro of that name is
    // refused with a pointer to the first.
    std::map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string at = elementPath(path, i);
        auto macro = readMacro((*list)[i], at, problems);
        if (!macro) continue;
        if (const auto [it, fresh] = seen.emplace(macro->name, i); !fresh) {
            problems.push_back(
                {memberPath(at, "name"), {problem_texts::kNameTwice, {macro->name, elementPath(path, it->second)}}});
            continue;
        }
        import.macros.push_back(std::move(*macro));
    }
    // Placing starts only when every macro passed, so the names below are all valid and distinct.
    if (problems.size() != before) return std::nullopt;

    // Each macro: its own record when one of its names holds the same macro among the keyboard's
    // 32, else the lowest free one of them. Records never move: keys name macros by index.
    struct Taken {
        std::string name;
        std::size_t index;
    };
    std::vector<Taken> taken;
    std::vector<std::size_t> freeRecords;
    // Every used record's name blocks that name, even in records past kMaxMacros, but only free
    // records below kMaxMacros can take new macros.
    for (std::size_t i = 0; i < macro_layout::kRecordCount; ++i) {
        if (!library[i].isFree())
            taken.push_back({library[i].name(), i});
        else if (i < macro_layout::kMaxMacros)
            freeRecords.push_back(i);
    }
    // The records among the first kMaxMacros that are already used, for the too-many message.
    const std::size_t held = macro_layout::kMaxMacros - freeRecords.size();
    std::size_t used = 0;
    std::size_t missing = 0;
    for (std::size_t i = 0; i < import.macros.size(); ++i) {
        const MacroDefinition& macro = import.macros[i];
        std::optional<MacroPlacement> placed;
        // Tries the name, then "NAME 2", "NAME 3" and so on: for "Fire", with "Fire" held by other
        // events and "Fire 2" unused, the macro is placed as new under "Fire 2".
        for (int n = 1; !placed; ++n) {
            const std::string candidate = n == 1 ? macro.name : macro.name + " " + std::to_string(n);
            const auto owner = std::ranges::find(taken, candidate, &Taken::name);
            if (owner == taken.end()) {
                // A suffixed name that grows past the limit stops the search, leaving this macro
                // unplaced with a problem.
                if (utf8ToUtf16(candidate).size() > macro_layout::kMaxNameUnits) {
                    problems.push_back(
                        {memberPath(elementPath(path, i), "name"), {problem_texts::kRenamedTooLong, {candidate}}});
                    break;
                }
                // Past the free records the index is kRecordCount, which names no record; used
                // still counts on so the message gives every new macro, and missing counts the
                // shortfall.
                const std::size_t index = used < freeRecords.size() ? freeRecords[used] : macro_layout::kRecordCount;
                if (used++ >= freeRecords.size()) ++missing;
                placed = MacroPlacement{index, candidate, false};
                // The new name joins taken, so a later macro of the file can neither take it nor
                // reuse its record.
                taken.push_back({candidate, index});
            } else if (owner->index < macro_layout::kMaxMacros && !library[owner->index].isFree() &&
                       macro.sameMacroAs(library[owner->index])) {
                placed = MacroPlacement{owner->index, candidate, true};
            }
        }
        // When every macro is placed, placements has one entry per macro in the same order;
        // otherwise a problem was added and nothing is returned.
        if (placed) import.placements.push_back(*placed);
    }
    if (problems.size() != before) return std::nullopt;
    // With 3 free records and 5 new macros, used is 5 and missing 2, and the message says 5 new
    // macros against kMaxMacros and held.
    if (missing > 0) {
        problems.push_back({path, {problem_texts::kTooManyMacros,
                                   {std::to_string(used), std::to_string(macro_layout::kMaxMacros),
                                    std::to_string(held)}}});
        return std::nullopt;
    }
    return import;
}

std::string writeMacroFile(const MacroLibrary& library, std::span<const std::size_t> indexes) {
    Json document = newDocument(kMacrosFormat);
    Json macros = Json::array();
    // The indexes are written in the order given, each record converted through
    // MacroDefinition::of and macroJson.
    for (const std::size_t index : indexes)
        macros.push_back(macroJson(MacroDefinition::of(library[index])));
    document["macros"] = std::move(macros);
    return layoutDocument(document);
}

MacroFileRead readMacroFile(std::string_view text, const MacroLibrary& library) {
    MacroFileRead read;
    const auto document = openDocument(text, kMacrosFormat, read.problems);
    if (!document) return read;
    // Unknown top-level members are reported but the list is still read, so one refusal lists all
    // the problems.
    checkMembers(*document, "", {"format", "version", "macros"}, read.problems);
    const auto list = document->find("macros");
    if (list == document->end()) {
        read.problems.push_back({"macros", problem_texts::kMissing});
        return read;
    }
    auto import = readMacroList(&*list, "macros", library, read.problems);
    // Any problem, including those of the document or its members, leaves import empty even if
    // readMacroList returned one.
    if (read.problems.empty()) read.import = std::move(import);
    return read;
}

void addImportedMacros(const MacroImport& import, MacroLibrary& library) {
    for (std::size_t i = 0; i < import.macros.size(); ++i) {
        // Expects placements to run parallel to macros, as readMacroList returns them.
        const MacroPlacement& placed = import.placements[i];
        // Reused placements already hold this macro; each other one replaces the record at its
        // index under its placed name.
        if (!placed.reused) library[placed.index] = import.macros[i].record(placed.name);
    }
}

}  // namespace tarnholt::exchange
