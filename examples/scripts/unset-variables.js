// The variables this scenario tests ("5:변량확인") but never sets
// ("b:변량설정"), with the codes that test them: often set by an earlier
// scenario of the campaign, sometimes a typo.
//   quillmark-cli run examples/scripts/unset-variables.js FILE.eex
var set = {};
scenario.codes(0x0b).forEach(function (c) { set[c.params[0]] = true; });
var tested = {};
scenario.codes(5).forEach(function (c) {
    c.params.forEach(function (list) {
        list.forEach(function (v) {
            if (!set[v])
                (tested[v] = tested[v] || []).push(c.record);
        });
    });
});
var names = Object.keys(tested);
names.forEach(function (v) { print('Var' + v + ': tested by ' + tested[v].join(', ')); });
print(names.length + ' variable(s) tested and never set');
