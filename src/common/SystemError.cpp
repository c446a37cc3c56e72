/*
 * Turns an errno value into the reason part of a failure message. Values listed in kReasons carry
 * their own two-language Text. Any other value falls back to the C library's description as a
 * plain string. systemErrorText resolves either kind into one language, and systemFailure places
 * path, reason and `other` into an action's {0}, {1} and {2}.
 */
#include "common/SystemError.h"

#include <cerrno>
#include <cstring>

namespace tarnholt {

namespace {

struct Reason {
    int error;
    Text text;
};

// The English is the C library's own description, so a message reads in English as it always has.
constexpr Reason kReasons[] = {
    {ENOENT, {"文件或文件夹不存在", "No such file or directory"}},
    {EACCES, {"没有权限", "Permission denied"}},
    {EPERM, {"不允许这样操作", "Operation not permitted"}},
    {EROFS, {"文件系统是只读的", "Read-only file system"}},
    {ENOSPC, {"磁盘空间不足", "No space left on device"}},
#ifdef EDQUOT
    {EDQUOT, {"超出了磁盘配额", "Disk quota exceeded"}},
#endif
    {EEXIST, {"文件已存在", "File exists"}},
    {EISDIR, {"这是一个文件夹", "Is a directory"}},
    {ENOTDIR, {"路径中有一部分不是文件夹", "Not a directory"}},
    {ENAMETOOLONG, {"文件名太长", "File name too long"}},
    {EIO, {"读写出错", "Input/output error"}},
    {EBUSY, {"设备或资源正忙", "Device or resource busy"}},
    {ENOTEMPTY, {"文件夹不是空的", "Directory not empty"}},
    {EXDEV, {"不能跨文件系统移动", "Invalid cross-device link"}},
#ifdef ELOOP
    {ELOOP, {"符号链接层数太多", "Too many levels of symbolic links"}},
#endif
    {EMFILE, {"打开的文件太多", "Too many open files"}},
    {ENOEXEC, {"不是可以运行的程序", "Exec format error"}},
};

}  // namespace

// The first matching entry wins in a linear scan. The fallback is copied into a std::string at
// once, because strerror's buffer may be overwritten by a later call.
Message::Argument systemErrorReason(int error) {
    for (const Reason& reason : kReasons)
        if (reason.error == error) return reason.text;
    return std::string(std::strerror(error));
}

std::string systemErrorText(int error, Language language) {
    const Message::Argument reason = systemErrorReason(error);
    // The argument holds either a Text or a std::string; only a Text has a choice of language.
    if (const auto* text = std::get_if<Text>(&reason)) return text->in(language);
    return std::get<std::string>(reason);
}

Message systemFailure(const Text& action, const std::string& path, int error, const std::string& other) {
    // The argument order follows the placeholders. For example, kCannotRename with path "a" and
    // other "b" reads "cannot rename a to b: REASON".
    return Message(action, {path, systemErrorReason(error), other});
}

}  // namespace tarnholt
