// Every line of talk ("14:대화") with its 명령ID, scene and section: a script
// for a proofreader's list.
//   quillmark-cli run examples/scripts/talk-lines.js FILE.eex
scenario.scenes.forEach(function (scene, s) {
    scene.sections.forEach(function (section, t) {
        function walk(codes) {
            codes.forEach(function (c) {
                if (c.number === 20)
                    print((s + 1) + '/' + (t + 1) + ' ' + c.record + ': ' + c.params[0].replace(/\n/g, ' / '));
                walk(c.children);
            });
        }
        walk(section.codes);
    });
});
