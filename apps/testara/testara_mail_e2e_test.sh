#!/usr/bin/env bash
# testara mails a handed-in test (run under dbus-run-session): the ini file names the teacher's
# address and a loopback SMTP server that keeps what it receives in a maildir; the sample test is
# run to its end and the results arrive there, under the subject naming test, learner and machine.
set -euo pipefail
testara="$1"
quorel="$2"
keys="$3"

source "$(dirname "$0")/testara_test_common.sh"

port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 -m aiosmtpd -n -l "127.0.0.1:$port" -c aiosmtpd.handlers.Mailbox "$tmp/mail" \
  >"$tmp/smtp.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null && break; sleep 0.1; done
(exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null || fail "the SMTP server did not start: $(cat "$tmp/smtp.log")"

printf '[Misc]\r\nTestToMail=lehrer@kurs.example\r\n[Mail]\r\nHost=127.0.0.1\r\nPort=%s\r\nSender=testara@kurs.example\r\n' \
  "$port" >"$tmp/Testara.ini"

run_test_to_its_end /I:"$tmp/Testara.ini"
mails=("$tmp"/mail/new/*)
[ -e "${mails[0]}" ] || fail "no mail arrived: $(cat "$tmp/smtp.log" "$tmp/player-Lektion5.key.log")"
[ "${#mails[@]}" = 1 ] || fail "${#mails[@]} mails for one test"
mail="${mails[0]}"
subject="KeyTestat Lektion5 von $(id -un) an $(hostname)"
tr -d '\r' <"$mail" | grep -qxF "Subject: $subject" || fail "subject not [$subject]: $(head -c 600 "$mail")"
tr -d '\r' <"$mail" | grep -qxF 'To: lehrer@kurs.example' || fail "not to the teacher: $(head -c 600 "$mail")"
grep -qa 'KEYFILE KORREKTUR' "$mail" || fail "the results are not in the mail"
grep -qa 'Insgesamt gestellte Aufgaben        :    7' "$mail" || fail "not the whole results in the mail"
results=$(find "$tmp/pages" -name 'Lektion51.key' | head -1)
[ -n "$results" ] || fail "the mailed test was not saved as well"
echo "ok"
