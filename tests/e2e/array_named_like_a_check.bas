REM Arrays named like the checks of the generated C keep their own
REM subscripts: intl(2) is an element, the integer check of K% a call.
REM sanitize: yes
REM expect:  2  7.5  15  40015 end
DIM intl(5), lng(3), eol$(2)
K% = 1
K% = K% + 1
intl(K%) = 7.5
lng(3) = intl(2) * 2
N& = 40000
N& = N& + lng(3)
eol$(1) = "end"
PRINT K%; intl(2); lng(3); N&; eol$(1)
