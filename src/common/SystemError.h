#pragma once
// Failures of the file system and of starting programs, in the reader's language. The causes a
// person can act on have their own words in both languages (the English as the C library says
// it); any other cause reads as the system describes it.

#include <string>

#include "common/Message.h"

namespace tarnholt {

// The cause of an errno value, as a message's value and as a text in a language.
Message::Argument systemErrorReason(int error);
std::string systemErrorText(int error, Language language);

// What could not be done to which file, and why ("cannot open PATH: REASON").
namespace system_failure {
inline constexpr Text kCannotOpen{"无法打开 {0}：{1}", "cannot open {0}: {1}"};
inline constexpr Text kCannotRead{"无法读取 {0}：{1}", "cannot read {0}: {1}"};
inline constexpr Text kCannotWrite{"无法写入 {0}：{1}", "cannot write {0}: {1}"};
inline constexpr Text kCannotCreate{"无法创建 {0}：{1}", "cannot create {0}: {1}"};
inline constexpr Text kCannotClose{"无法关闭 {0}：{1}", "cannot close {0}: {1}"};
inline constexpr Text kCannotReplace{"无法替换 {0}：{1}", "cannot replace {0}: {1}"};
inline constexpr Text kCannotDelete{"无法删除 {0}：{1}", "cannot delete {0}: {1}"};
inline constexpr Text kCannotRename{"无法把 {0} 重命名为 {2}：{1}", "cannot rename {0} to {2}: {1}"};
inline constexpr Text kCannotStart{"无法启动 {0}：{1}", "cannot start {0}: {1}"};
inline constexpr Text kCannotSetPermissions{"无法设置 {0} 的权限：{1}", "cannot set permissions of {0}: {1}"};
inline constexpr Text kCannotFlush{"无法把 {0} 写入磁盘：{1}", "cannot flush {0}: {1}"};
}  // namespace system_failure

// The action's message for a path and an errno value; `other` fills {2} where the action has one.
Message systemFailure(const Text& action, const std::string& path, int error, const std::string& other = {});

}  // namespace tarnholt
