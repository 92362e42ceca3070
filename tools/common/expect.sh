# The check of the command-line test scripts, sourced by them: expect NAME EXPECTED ACTUAL prints
# "ok" or the difference and counts failures in fails; a script ends with `[ $fails -eq 0 ]`.
fails=0
expect() {  # expect NAME EXPECTED ACTUAL
  if [ "$2" == "$3" ]; then echo "ok   $1"; else echo "FAIL $1: expected [$2], got [$3]"; fails=$((fails + 1)); fi
}
