// Every "9:지연" waits twice as long (up to the largest delay the code
// takes): one undo step in the editor, one save from the command line.
//   quillmark-cli run examples/scripts/slower-delays.js FILE.eex
var changed = 0;
scenario.codes(9).forEach(function (c) {
    var wait = c.params[0];
    var longer = Math.min(wait * 2, 2147483647);
    if (longer !== wait) {
        c.setParam(0, longer);
        changed++;
    }
});
print(changed + ' delay(s) doubled');
