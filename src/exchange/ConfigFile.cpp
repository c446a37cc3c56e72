/*
 * Converts a settings image and its key function table to and from a JSON configuration text.
 * writeConfigFile writes the in-range settings. For each key it looks for words that reproduce its
 * entry exactly: it tries what the key's record remembers, then what the raw entry implies,
 * applies each candidate to a scratch Settings and compares the bytes. Macros reached through keys
 * are collected by UsedMacros on the way. readConfigFile collects a problem for every bad member
 * and yields a ConfigImport only when there were none. applyConfigImport resets all keys to
 * factory state before applying the file's keys, macro slots and key marks.
 */
#include "exchange/ConfigFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

#include "common/PathText.h"
#include "common/Utf16.h"
#include "exchange/MacroJsonText.h"
#include "exchange/ProblemTexts.h"
#include "keycodes/KeyCodeTable.h"
#include "keycodes/KeyLayout.h"
#include "keys/FunctionCatalogue.h"
#include "keys/KeyAssignmentText.h"
#include "keys/KeyFunctionKind.h"
#include "settings/DefaultKeyTable.h"

namespace tarnholt::exchange {

namespace {

// Copies the slot's four entry bytes into a KeyEntry.
KeyEntry entryAt(const SettingsImage& image, std::size_t slot) {
    const auto bytes = image.keyEntry(slot);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

// The factory table holds four bytes per slot; slot 3, for example, reads bytes 12 to 15.
KeyEntry factoryEntry(std::size_t slot) {
    const auto& table = defaultKeyTable();
    return {table[4 * slot], table[4 * slot + 1], table[4 * slot + 2], table[4 * slot + 3]};
}

// Writes the bytes as hex pairs, e.g. {0x02, 0x00, 0x1A, 0x00} gives "02 00 1A 00". That is eleven
// characters, which fit the 16-byte buffer.
std::string entryText(const KeyEntry& entry) {
    char text[16];
    std::snprintf(text, sizeof text, "%02X %02X %02X %02X", entry[0], entry[1], entry[2], entry[3]);
    return text;
}

// The codes whose usage is `usage`, `first` (the key's own code) ahead of the others.
std::vector<std::uint8_t> codesOfUsage(std::uint8_t usage, std::uint8_t first) {
    // Usage 0 gives no codes.
    std::vector<std::uint8_t> codes;
    if (usage == 0) return codes;
    // `first` is added only when its own usage matches, and the loop skips it so it is never
    // listed twice. The loop starts at 1, so code 0 can appear only as `first`.
    if (usageOf(first) == usage) codes.push_back(first);
    for (int code = 1; code < 256; ++code)
        if (code != first && usageOf(static_cast<std::uint8_t>(code)) == usage)
            codes.push_back(static_cast<std::uint8_t>(code));
    return codes;
}

// A record counts as empty only with kind 0, no keys and every data byte zero.
bool isEmpty(const KeyFunctionRecord& record) {
    return record.kind() == 0 && record.keyCount() == 0 &&
           std::ranges::all_of(record.data(), [](std::uint8_t b) { return b == 0; });
}

// The macros the keys use, in the order of first use, taken from the image's slots.
class UsedMacros {
  public:
    // The warnings go into the caller's vector, and the image and library are held by reference,
    // so all three must outlive this object.
    UsedMacros(const SettingsImage& image, const MacroLibrary& library, std::vector<Message>& warnings)
        : image_(image), library_(library), warnings_(warnings) {}

    // The name of the macro in slot `slot`, or nothing when its events have no readable form.
    std::optional<std::string> nameOf(std::size_t slot) {
        // Failures are cached as well, so a slot without a readable form warns only once.
        if (const auto known = names_.find(slot); known != names_.end()) return known->second;
        auto macro = fromSlot(slot);
        std::optional<std::string> name;
        if (macro) {
            // Two slots whose library names are alike get distinct names in the file.
            std::string unique = macro->name;
            // A name already collected gets a number, starting at 2: two slots named "Fire" become
            // "Fire" and "Fire 2", and a third becomes "Fire 3".
            for (int n = 2; std::ranges::any_of(macros_, [&](const auto& m) { return m.name == unique; }); ++n)
                unique = macro->name + " " + std::to_string(n);
            macro->name = unique;
            name = unique;
            macros_.push_back(std::move(*macro));
        }
        names_.emplace(slot, name);
        return name;
    }
    const std::vector<MacroDefinition>& macros() const { return macros_; }

  private:
    std::optional<MacroDefinition> fromSlot(std::size_t slot) {
        const auto bytes = image_.macroSlot(slot);
        MacroDefinition macro;
        // The slot's first two bytes are the loop count, high byte first: 0x01 0x2C gives 300. The
        // rest is the device stream.
        macro.loops = static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
        std::ranges::copy(bytes.subspan(2), macro.streams.device.begin());
        const bool named = !library_[slot].isFree();
        // A free library slot is named "macro" followed by its slot number.
        macro.name = named ? library_[slot].name() : "macro " + std::to_string(slot);
        // The library's display stream is used only when its device stream matches the slot's byte
        // for byte. A different loop count then only adds a warning.
        if (named && std::ranges::equal(library_[slot].deviceStream(), macro.streams.device)) {
            std::ranges::copy(library_[slot].displayStream(), macro.streams.display.begin());
            if (library_[slot].loopCount() != macro.loops)
                warnings_.push_back({problem_texts::kSlotLoopsDiffer,
                                     {std::to_string(slot), std::to_string(macro.loops), macro.name,
                                      std::to_string(library_[slot].loopCount())}});
            return macro;
        }
        if (named)
            warnings_.push_back({problem_texts::kSlotDiffers, {std::to_string(slot), macro.name}});
        // The keyboard's stream names usages; the file names keys: the first key of each usage.
        macro.streams.display = macro.streams.device;
        // Each event's device usage is replaced at position + 1 by the first code with that usage.
        // A usage with no code makes the whole macro unreadable.
        for (const MacroEvent& event : macroEvents(macro.streams)) {
            const auto codes = codesOfUsage(event.deviceKey, 0);
            if (codes.empty()) {
                warnings_.push_back({problem_texts::kSlotUsageUnnamed,
                                     {std::to_string(slot), entryText({event.deviceKey, 0, 0, 0}).substr(0, 2)}});
                return std::nullopt;
            }
            macro.streams.display[event.position + 1] = codes.front();
        }
        return macro;
    }

    const SettingsImage& image_;
    const MacroLibrary& library_;
    std::vector<Message>& warnings_;
    std::map<std::size_t, std::optional<std::string>> names_;
    std::vector<MacroDefinition> macros_;
};

// What the file says about key `key`: its function words (none: the factory function) or that
// none gives its entry.
struct KeyDescription {
    // No function while describable means the key keeps its factory function. describable false
    // means no candidate wrote the entry.
    std::optional<std::string> function;
    bool describable = true;
};

class KeyDescriber {
  public:
    KeyDescriber(const Settings& settings, UsedMacros& macros) : settings_(settings), macros_(macros) {}

    // Works in two rounds. The first tries the functions the record remembers and the macro the
    // entry points to. If none writes the entry and the entry is the factory one, there is nothing
    // to say. Otherwise the second round tries the functions the entry alone implies.
    KeyDescription describe(std::uint8_t key) {
        const std::size_t slot = keySlot(key);
        const KeyEntry entry = entryAt(settings_.image, slot);
        const KeyFunctionRecord& record = settings_.keyFunctionTable[key];
        const std::uint8_t own = recordKeyCodes[key];

        std::vector<KeyAssignmentResult> candidates;
        // Each candidate starts as a default result carrying the kind; `fill` then sets its
        // details.
        const auto add = [&](KeyFunctionKind kind, auto&& fill) {
            KeyAssignmentResult result;
            result.resultKind = static_cast<std::uint8_t>(kind);
            fill(result);
            candidates.push_back(std::move(result));
        };
        // What the record remembers comes first: it is what the user chose.
        if (isHostAction(record.kind()))
            add(static_cast<KeyFunctionKind>(record.kind()),
                [&](auto& r) { r.actionPath = utf16ToUtf8(record.actionPath()); });
        if (record.kind() == static_cast<std::uint8_t>(KeyFunctionKind::CatalogueFunction))
            add(KeyFunctionKind::CatalogueFunction, [&](auto& r) { r.functionName = labelOfCode(entry); });
        // A combination keeps up to three of the record's keys. A single key qualifies only when
        // the record holds exactly one.
        if (record.kind() == static_cast<std::uint8_t>(KeyFunctionKind::KeyCombination) ||
            (record.kind() == static_cast<std::uint8_t>(KeyFunctionKind::SingleKey) && record.keyCount() == 1))
            add(static_cast<KeyFunctionKind>(record.kind()), [&](auto& r) {
                r.keyCount = record.keyCount();
                std::copy_n(record.data().begin(), std::min<std::size_t>(record.keyCount(), 3), r.keyBuffer.begin());
            });
        // A macro entry qualifies only with byte 1 equal to 1, byte 3 zero and a slot index below
        // the slot count.
        if (entry[0] == key_entry::kMacro && entry[1] == 1 && entry[3] == 0 &&
            entry[2] < image_layout::kMacroSlotCount)
            add(KeyFunctionKind::MacroKey, [&](auto& r) { r.macroIndex = entry[2]; });
        if (const auto found = firstGiving(key, entry, candidates)) return {found, true};
        // An entry still at its factory value returns an empty description: nothing is written for
        // the function.
        if (entry == factoryEntry(slot)) return {};
        // Then what the entry alone says.
        candidates.clear();
        // A keyboard entry with bytes 1 and 3 zero gives one single-key candidate per code with
        // the usage in byte 2, the key's own code first.
        if (entry[0] == key_entry::kKeyboard && entry[1] == 0 && entry[3] == 0)
            for (const std::uint8_t code : codesOfUsage(entry[2], own))
                add(KeyFunctionKind::SingleKey, [&](auto& r) {
                    r.keyBuffer[0] = code;
                    r.keyCount = 1;
                });
        // A consumer entry gives single-key candidates in the same way, whatever its bytes 1 and 3
        // hold.
        if (entry[0] == key_entry::kConsumer)
            for (const std::uint8_t code : codesOfUsage(entry[2], own))
                add(KeyFunctionKind::SingleKey, [&](auto& r) {
                    r.keyBuffer[0] = code;
                    r.keyCount = 1;
                });
        if (const std::string label = labelOfCode(entry); !label.empty())
            add(KeyFunctionKind::CatalogueFunction, [&](auto& r) { r.functionName = label; });
        // A combination needs non-zero bytes 1 and 2, each with at least one code, and byte 3
        // either zero or with a code too. The first code of each usage is used.
        if (entry[0] == key_entry::kKeyboard && entry[1] != 0 && entry[2] != 0) {
            const auto first = codesOfUsage(entry[1], 0);
            const auto second = codesOfUsage(entry[2], 0);
            const auto third = codesOfUsage(entry[3], 0);
            if (!first.empty() && !second.empty() && (entry[3] == 0 || !third.empty()))
                add(KeyFunctionKind::KeyCombination, [&](auto& r) {
                    r.keyBuffer[0] = first.front();
                    r.keyBuffer[1] = second.front();
                    r.keyCount = 2;
                    if (entry[3] != 0) {
                        r.keyBuffer[2] = third.front();
                        r.keyCount = 3;
                    }
                });
        }

        if (const auto found = firstGiving(key, entry, candidates)) return {found, true};
        // Nothing in either round wrote the entry, so the caller warns that the key cannot be
        // described.
        return {std::nullopt, false};
    }

  private:
    // The words of the first candidate that writes exactly this entry.
    std::optional<std::string> firstGiving(std::uint8_t key, const KeyEntry& entry,
                                           const std::vector<KeyAssignmentResult>& candidates) {
        for (const KeyAssignmentResult& candidate : candidates) {
            std::string macroName;
            // A macro candidate whose macro has no readable form is skipped rather than failing
            // the key.
            if (candidate.resultKind == static_cast<std::uint8_t>(KeyFunctionKind::MacroKey)) {
                const auto name = macros_.nameOf(static_cast<std::size_t>(candidate.macroIndex));
                if (!name) continue;
                macroName = *name;
            }
            const auto words = formatKeyFunction(candidate, macroName);
            // The candidate must both have words and reproduce the entry; the first one that does
            // wins.
            if (words && gives(key, candidate, entry)) return words;
        }
        return std::nullopt;
    }

    // Whether the function, given to the key, writes exactly this entry.
    bool gives(std::uint8_t key, KeyAssignmentResult result, const KeyEntry& entry) {
        // `result` is a copy, so giving it the key does not change the candidate list.
        result.currentKey = key;
        result.currentKeyCode = recordKeyCodes[key];
        // The trial is applied to the heap-held scratch Settings, which is reused for every
        // candidate.
        if (!applyKeyAssignment(result, *scratch_, {})) return false;
        return entryAt(scratch_->image, keySlot(key)) == entry;
    }

    const Settings& settings_;
    UsedMacros& macros_;
    std::unique_ptr<Settings> scratch_ = std::make_unique<Settings>();
};

}  // namespace

ConfigWriting writeConfigFile(const Settings& settings, const MacroLibrary& library) {
    ConfigWriting writing;
    const SettingsImage& image = settings.image;
    Json document = newDocument(kConfigFormat);

    // An out-of-range setting is left out of the file, with a warning giving its name, value and
    // range.
    Json values = Json::object();
    for (const SettingDescriptor* setting : kSettingDescriptors) {
        const std::uint8_t value = setting->get(image);
        if (setting->inRange(value))
            values[setting->name] = value;
        else
            writing.warnings.push_back({problem_texts::kSettingLeftOut,
                                        {std::string(setting->name), std::to_string(value),
                                         std::to_string(setting->min), std::to_string(setting->max)}});
    }
    document["settings"] = std::move(values);

    // Macros are collected while keys are described, so the macro list holds only macros some key
    // uses, in the order of first use.
    UsedMacros macros(image, library, writing.warnings);
    KeyDescriber describer(settings, macros);
    Json keys = Json::array();
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        const auto key = static_cast<std::uint8_t>(k);
        const std::size_t slot = keySlot(k);
        // Win Lock owns the left Windows key's bit; the setting says it.
        const bool enabled = slot == image_layout::kWinLockEntry || image.keyEnabled(slot);
        const bool recordEmpty = isEmpty(settings.keyFunctionTable[k]);
        bool firstOfSlot = true;
        // Scans the earlier keys to find whether this key is the first one on its slot.
        for (std::size_t j = 0; j < k; ++j)
            if (keySlot(j) == slot) firstOfSlot = false;
        // A key sharing its slot with an earlier one adds only what its own record says.
        if (recordEmpty && !firstOfSlot) continue;
        // An empty record on an enabled key whose entry is still the factory one adds nothing.
        if (recordEmpty && enabled && entryAt(image, slot) == factoryEntry(slot)) continue;

        const KeyDescription description = describer.describe(key);
        // A key that cannot be described is still written when it is disabled, then with only
        // "enabled": false.
        if (!description.describable)
            writing.warnings.push_back(
                {problem_texts::kEntryUndescribed, {keyIndexText(key), entryText(entryAt(image, slot))}});
        // A key with no words and still enabled has nothing to record.
        if (!description.function && enabled) continue;
        Json item = Json::object();
        item["key"] = keyIndexText(key);
        if (description.function) item["function"] = *description.function;
        if (!enabled) item["enabled"] = false;
        keys.push_back(std::move(item));
    }
    document["keys"] = std::move(keys);

    // The macro list can be written only now, because describing the keys is what fills it.
    Json list = Json::array();
    for (const MacroDefinition& macro : macros.macros())
        list.push_back(macroJson(macro));
    document["macros"] = std::move(list);
    writing.text = layoutDocument(document);
    return writing;
}

// Problems are collected across the whole document; `import` is handed out only if none was found.
ConfigFileRead readConfigFile(std::string_view text, const MacroLibrary& library) {
    ConfigFileRead read;
    Problems& problems = read.problems;
    const auto document = openDocument(text, kConfigFormat, problems);
    if (!document) return read;
    // Any member beyond these five becomes a problem.
    checkMembers(*document, "", {"format", "version", "settings", "keys", "macros"}, problems);
    ConfigImport import;

    if (const auto settings = document->find("settings");
        settings != document->end() && isObject(*settings, "settings", problems)) {
        for (const auto& [name, value] : settings->items()) {
            const std::string path = memberPath("settings", name);
            const SettingDescriptor* setting = findSetting(name);
            if (setting == nullptr) {
                std::string names;
                for (const SettingDescriptor* known : kSettingDescriptors)
                    names += (names.empty() ? "" : ", ") + std::string(known->name);
                problems.push_back({path, {problem_texts::kUnknownSetting, {names}}});
                continue;
            }
            if (const auto number = wholeNumber(value, path, setting->min, setting->max, problems)) {
                // The descriptor's position in kSettingDescriptors is its position in
                // import.settings.
                const auto index = std::ranges::find(kSettingDescriptors, setting) - kSettingDescriptors.begin();
                import.settings[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(*number);
            }
        }
    }

    const auto macroList = document->find("macros");
    const Json* macrosJson = macroList == document->end() ? nullptr : &*macroList;
    const std::size_t beforeMacros = problems.size();
    auto macros = readMacroList(macrosJson, "macros", library, problems);
    // The macros count as read only if readMacroList added no problem and returned a list.
    const bool macrosRead = problems.size() == beforeMacros && macros.has_value();
    if (macrosRead) import.macros = std::move(*macros);

    // macro:NAME names a macro of the file, else one of the library's 32 on the keyboard.
    KeyFunctionSyntax syntax;
    syntax.macroNumbers = false;
    syntax.hostPathMustExist = false;
    syntax.enableWords = false;
    // Looks a name up in the file's read macros first, giving their placed slot index. If the
    // macros failed, a name present in the raw list gives 0, so no second problem arises.
    // Otherwise it tries the library's named slots, and with no match it fails.
    syntax.macroNamed = [&](std::string_view name) -> Result<int> {
        if (macrosRead) {
            for (std::size_t i = 0; i < import.macros.macros.size(); ++i)
                if (import.macros.macros[i].name == name) return static_cast<int>(import.macros.placements[i].index);
        } else if (macrosJson != nullptr && macrosJson->is_array()) {
            // The macros have their own problems; a name they hold is no further one.
            for (const Json& macro : *macrosJson)
                if (macro.is_object() && macro.contains("name") && macro["name"] == name) return 0;
        }
        for (std::size_t i = 0; i < macro_layout::kMaxMacros; ++i)
            if (!library[i].isFree() && library[i].name() == name) return static_cast<int>(i);
        return Result<int>::failure(Message(problem_texts::kNoMacroNamed, {std::string(name)}));
    };

    if (const auto keys = document->find("keys"); keys != document->end() && isArray(*keys, "keys", problems)) {
        // Maps each key index to the element that first listed it, so a repeat can name that
        // earlier element.
        std::map<std::uint8_t, std::size_t> listed;
        for (std::size_t i = 0; i < keys->size(); ++i) {
            const Json& item = (*keys)[i];
            const std::string at = elementPath("keys", i);
            if (!isObject(item, at, problems)) continue;
            checkMembers(item, at, {"key", "function", "enabled"}, problems);
            KeyImport key;
            bool good = true;
            if (!item.contains("key")) {
                problems.push_back({memberPath(at, "key"), problem_texts::kMissing});
                good = false;
            } else if (const auto name = textValue(item["key"], memberPath(at, "key"), problems)) {
                const auto index = parseKeyIndex(*name);
                if (!index) {
                    problems.push_back({memberPath(at, "key"), index.message()});
                    good = false;
                } else if (const auto [it, fresh] = listed.emplace(*index, i); !fresh) {
                    problems.push_back(
                        {memberPath(at, "key"), {problem_texts::kKeyListedTwice, {elementPath("keys", it->second)}}});
                    good = false;
                } else {
                    key.key = *index;
                }
            } else {
                good = false;
            }
            if (item.contains("function")) {
                const std::string path = memberPath(at, "function");
                if (const auto words = textValue(item["function"], path, problems)) {
                    KeyAssignmentResult result;
                    // Words holding a NUL are refused before they are parsed.
                    if (words->find('\0') != std::string::npos) {
                        problems.push_back({path, problem_texts::kFunctionHoldsNul});
                        good = false;
                    } else if (const Status parsed = parseKeyFunction(*words, result, syntax); !parsed) {
                        problems.push_back({path, parsed.message()});
                        good = false;
                    } else if (result.keyCount != kKeyCountRestore) {
                        std::error_code error;
                        // A host action whose path does not exist only adds a warning; the
                        // function is kept.
                        if (isHostAction(result.resultKind) &&
                            !std::filesystem::exists(pathFromUtf8(result.actionPath), error))
                            import.warnings.push_back({problem_texts::kActionPathMissing, {path, result.actionPath}});
                        key.function = result;
                    }
                } else {
                    good = false;
                }
            }
            if (item.contains("enabled")) {
                if (const auto enabled = truthValue(item["enabled"], memberPath(at, "enabled"), problems))
                    key.enabled = *enabled;
                else
                    good = false;
            }
            // An item is added only when all its members were good.
            if (good) import.keys.push_back(std::move(key));
        }
    }
    if (problems.empty()) read.import = std::move(import);
    return read;
}

void applyConfigImport(const ConfigImport& import, Settings& settings, MacroLibrary& library) {
    // The file's macros go into the library first, so the macro slots built below include them.
    addImportedMacros(import.macros, library);
    SettingsImage& image = settings.image;
    for (std::size_t i = 0; i < kSettingDescriptors.size(); ++i)
        if (import.settings[i]) kSettingDescriptors[i]->set(image, *import.settings[i]);

    // The keys as a factory reset leaves them, then the file's.
    std::ranges::copy(defaultKeyTable(), image.keyTable().begin());
    std::ranges::fill(image.keyEnableBits(), 0xFF);
    for (std::size_t k = 0; k < kKeyCount; ++k) {
        settings.keyFunctionTable[k] = KeyFunctionRecord{};
        settings.keyFunctionTable[k].keyCode() = recordKeyCodes[k];
    }
    for (const KeyImport& key : import.keys) {
        if (key.function) {
            KeyAssignmentResult result = *key.function;
            result.currentKey = key.key;
            // The key and code are set on a copy, so the import itself is not changed.
            result.currentKeyCode = recordKeyCodes[key.key];
            (void)applyKeyAssignment(result, settings, {});  // checked when read
        }
        // The enable bit comes from key.enabled for each listed key, whether or not its item held
        // an "enabled" member.
        image.setKeyEnabled(keySlot(key.key), key.enabled);
    }
    // The macro slots, Win Lock and key marks are rebuilt only after all keys are applied, as they
    // are derived from them.
    buildMacroSlots(library, image);
    applyWinLock(image);
    settings.computeKeyMarks();
}

}  // namespace tarnholt::exchange
