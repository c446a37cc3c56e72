#!/usr/bin/env bash
# Checks the keyboard's device rule the way udev reads it, against the attribute sets of real
# devices: it must grant the hidraw nodes of the command interface and of the event interface,
# and neither the boot keyboard interface (which carries every key typed) nor anything else.
# Usage: udev_rule.sh RULE_FILE
#
# A device is its own keys (SUBSYSTEM, KERNEL) and its chain of levels from itself up to the USB
# device, each level "KEY=VALUE;KEY=VALUE..." with the keys udev matches on parents (SUBSYSTEMS,
# KERNELS, DRIVERS, ATTRS{name}). As in udev, the parent keys of one rule must all match on one
# and the same level; values are globs, "a|b" is either. Only the keys a rule of this kind needs
# are understood; anything else fails the check rather than pass unread.
set -euo pipefail
rules="$1"
fail() { echo "udev rule: $*" >&2; exit 1; }
[ -f "$rules" ] || fail "no rule file $rules"

glob_match() {  # value, pattern with alternatives
  local value="$1" alternative
  local -a alternatives
  IFS='|' read -ra alternatives <<<"$2"
  for alternative in "${alternatives[@]}"; do
    # shellcheck disable=SC2053  # the pattern is a glob, as for udev
    [[ "$value" == $alternative ]] && return 0
  done
  return 1
}

declare -A own
declare -a levels
level_has() {  # level, key, pattern: whether the level has the key with a matching value
  local entry
  local -a entries
  IFS=';' read -ra entries <<<"$1"
  for entry in "${entries[@]}"; do
    [ "${entry%%=*}" = "$2" ] && { glob_match "${entry#*=}" "$3"; return; }
  done
  return 1
}
rule_matches() {  # one rule line against the device in `own` and `levels`
  local token key op value level i
  local -a tokens parent_keys=() parent_values=()
  IFS=',' read -ra tokens <<<"$1"
  for token in "${tokens[@]}"; do
    token="${token#"${token%%[![:space:]]*}"}"
    token="${token%"${token##*[![:space:]]}"}"
    [[ "$token" =~ ^([A-Z]+(\{[A-Za-z_]+\})?)(==|!=|\+=|=)\"([^\"]*)\"$ ]] || fail "cannot read '$token'"
    key="${BASH_REMATCH[1]}" op="${BASH_REMATCH[3]}" value="${BASH_REMATCH[4]}"
    case "$key$op" in
      SUBSYSTEM==|KERNEL==) glob_match "${own[$key]:-}" "$value" || return 1 ;;
      SUBSYSTEMS==|KERNELS==|DRIVERS==|ATTRS\{*\}==) parent_keys+=("$key") parent_values+=("$value") ;;
      TAG+=) [ "$value" = uaccess ] || fail "tag '$value' grants more than seat access" ;;
      *) fail "'$key$op' is not expected in the keyboard's rule (no MODE, GROUP, OWNER or RUN)" ;;
    esac
  done
  [ "${#parent_keys[@]}" -eq 0 ] && return 0
  for level in "${levels[@]}"; do
    for i in "${!parent_keys[@]}"; do
      level_has "$level" "${parent_keys[$i]}" "${parent_values[$i]}" || continue 2
    done
    return 0
  done
  return 1
}
file_grants() {  # rule file: whether any rule line matches the device
  local line
  while IFS= read -r line; do
    [[ "$line" =~ ^[[:space:]]*(#|$) ]] && continue
    rule_matches "$line" && return 0
  done <"$1"
  return 1
}

# The hidraw node of one USB HID interface, as sysfs shows it: vendor, product (lower-case hex),
# interface number, subclass and protocol (01 01: boot keyboard).
hidraw_node() {
  local vendor="$1" product="$2" number="$3" subclass="$4" protocol="$5"
  local upper_vendor="${vendor^^}" upper_product="${product^^}"
  own=([SUBSYSTEM]=hidraw [KERNEL]="hidraw$((10#$number))")
  levels=(
    "SUBSYSTEMS=hidraw;KERNELS=hidraw$((10#$number));ATTRS{dev}=241:$((10#$number))"
    "SUBSYSTEMS=hid;KERNELS=0003:$upper_vendor:$upper_product.000$((10#$number + 1));DRIVERS=hid-generic;ATTRS{country}=00;ATTRS{modalias}=hid:b0003g0001v0000${upper_vendor}p0000$upper_product"
    "SUBSYSTEMS=usb;KERNELS=1-2:1.$((10#$number));DRIVERS=usbhid;ATTRS{bInterfaceNumber}=$number;ATTRS{bInterfaceClass}=03;ATTRS{bInterfaceSubClass}=$subclass;ATTRS{bInterfaceProtocol}=$protocol;ATTRS{bAlternateSetting}= 0;ATTRS{modalias}=usb:v${upper_vendor}p${upper_product}d0100dc00dsc00dp00ic03isc${subclass}ip${protocol}in$number"
    "SUBSYSTEMS=usb;KERNELS=1-2;DRIVERS=usb;ATTRS{idVendor}=$vendor;ATTRS{idProduct}=$product;ATTRS{bNumInterfaces}= 4;ATTRS{product}=Gaming Keyboard"
    "SUBSYSTEMS=usb;KERNELS=usb1;DRIVERS=usb;ATTRS{idVendor}=1d6b;ATTRS{idProduct}=0002"
  )
}
# The keyboard's USB device itself, and the input event node of its boot keyboard interface.
usb_device() {
  own=([SUBSYSTEM]=usb [KERNEL]=1-2)
  levels=("SUBSYSTEMS=usb;KERNELS=1-2;DRIVERS=usb;ATTRS{idVendor}=04d9;ATTRS{idProduct}=a12b")
}
input_node() {
  own=([SUBSYSTEM]=input [KERNEL]=event5)
  levels=("SUBSYSTEMS=input;KERNELS=input7;ATTRS{name}=Gaming Keyboard"
    "SUBSYSTEMS=usb;KERNELS=1-2:1.0;ATTRS{modalias}=usb:v04D9pA12Bd0100dc00dsc00dp00ic03isc01ip01in00"
    "SUBSYSTEMS=usb;KERNELS=1-2;ATTRS{idVendor}=04d9;ATTRS{idProduct}=a12b")
}

# The matcher first, on rules whose verdict udev's own documentation fixes: attributes of two
# levels in one rule match nothing; the old rule (vendor and product of the USB device) matches
# every interface of the keyboard, the boot keyboard's included.
probe="$(mktemp)"
trap 'rm -f "$probe"' EXIT
expect() {  # verdict (grants|refuses), rule line, device function and its arguments
  local verdict="$1" line="$2"
  shift 2
  "$@"
  printf '%s\n' "$line" >"$probe"
  if file_grants "$probe"; then
    [ "$verdict" = grants ] || fail "matcher: '$line' matched $*"
  else
    [ "$verdict" = refuses ] || fail "matcher: '$line' did not match $*"
  fi
}
expect refuses 'SUBSYSTEM=="hidraw", ATTRS{idVendor}=="04d9", ATTRS{bInterfaceNumber}=="03", TAG+="uaccess"' hidraw_node 04d9 a12b 03 00 00
expect grants 'SUBSYSTEM=="hidraw", ATTRS{idVendor}=="04d9", ATTRS{idProduct}=="a12b", TAG+="uaccess"' hidraw_node 04d9 a12b 00 01 01
expect grants 'SUBSYSTEM=="hidraw", KERNELS=="1-2:1.3", DRIVERS=="usbhid", TAG+="uaccess"' hidraw_node 04d9 a12b 03 00 00
expect refuses 'SUBSYSTEM=="input", ATTRS{idVendor}=="04d9", TAG+="uaccess"' hidraw_node 04d9 a12b 03 00 00

# The rule itself.
granted=("command interface:hidraw_node 04d9 a12b 03 00 00" "event interface:hidraw_node 04d9 a12b 02 00 00")
refused=("boot keyboard interface:hidraw_node 04d9 a12b 00 01 01"
  "another interface of the keyboard:hidraw_node 04d9 a12b 01 00 00"
  "another maker's device:hidraw_node 046d c077 03 00 00"
  "another product of the maker:hidraw_node 04d9 a12c 03 00 00"
  "the keyboard's USB device:usb_device"
  "the keyboard's input node:input_node")
for case in "${granted[@]}"; do
  # shellcheck disable=SC2086  # the device function and its arguments
  ${case#*:}
  file_grants "$rules" || fail "the ${case%%:*} is not granted"
done
for case in "${refused[@]}"; do
  # shellcheck disable=SC2086
  ${case#*:}
  if file_grants "$rules"; then fail "also grants the ${case%%:*}"; fi
done
echo "udev rule: ok ($rules)"
